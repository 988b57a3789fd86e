#pragma once
// The button to the maker's page on Facebook.

#include "core/ui/ClassBaseButton.h"

class ClassButFacebook : public ClassBaseButton {
public:
    void onClick() override;

    static void registerType(engine::Registry& registry);
};
