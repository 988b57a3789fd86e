#pragma once
// The level-complete celebration: a burst that pops in with a bounce and keeps turning while it
// plays. Runs on real time, so it plays while the game is stopped.

#include "core/ClassBaseAnimation.h"
#include "engine/core/Math.h"

class ClassEggcellent : public ClassBaseAnimation {
public:
    float turnDegreesPerSecond = 40;

    void awake() override;
    void update() override;
    void playAnimate() override;
    void stopAnimate() override;

    static void registerType(engine::Registry& registry);

private:
    engine::Vec3 designedScale_{1, 1, 1};
};
