#pragma once
// The level-complete dialog's left side panel: the right panel's slide, ten frames later and
// from beyond the left edge.

#include "level/ClassSliderCompleteRight.h"

class ClassSliderCompleteLeft : public ClassSliderCompleteRight {
public:
    void start() override;
    engine::Vec3 getPointOutOfScreen() override;

    static void registerType(engine::Registry& registry);
};
