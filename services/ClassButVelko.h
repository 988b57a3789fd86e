#pragma once
// The button to the maker's website.

#include "core/ui/ClassBaseButton.h"

class ClassButVelko : public ClassBaseButton {
public:
    void onClick() override;

    static void registerType(engine::Registry& registry);
};
