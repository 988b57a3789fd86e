#pragma once
// The credits dialog: a plain sliding dialog.

#include "core/ui/ClassBaseMenuSlider.h"

class ClassSliderCredits : public ClassBaseMenuSlider {
public:
    static void registerType(engine::Registry& registry);
};
