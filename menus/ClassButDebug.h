#pragma once
// Switches the on-screen debug lines on and off (not saved).

#include "core/ui/ClassBaseButton.h"

class ClassButDebug : public ClassBaseButton {
public:
    void onClick() override;
    static void registerType(engine::Registry& registry);
};
