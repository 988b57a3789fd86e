#pragma once
// A jump platform drawn by an animation that the scene's own clips start and stop.

#include "core/ClassBaseAnimation.h"

class ClassAnimJumpPlatform : public ClassBaseAnimation {
public:
    void playAnimate() override;
    void stopAnimate() override;
    static void registerType(engine::Registry& registry);
};
