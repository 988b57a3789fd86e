#pragma once
// An advertising button with nothing beyond the game button.

#include "core/ui/ClassBaseButton.h"

class ClassButtonAds : public ClassBaseButton {
public:
    static void registerType(engine::Registry& registry);
};
