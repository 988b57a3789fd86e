#pragma once
// The rate button: reports the click from its place and opens this game's store page.

#include "core/ui/ClassBaseButton.h"

class ClassButRate : public ClassBaseButton {
public:
    void onClick() override;

    static void registerType(engine::Registry& registry);
};
