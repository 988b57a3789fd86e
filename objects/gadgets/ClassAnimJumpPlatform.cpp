/*
 * Starts and stops the animation through its playback speed, 1 or 0, so a stop freezes it where it
 * stands instead of rewinding it. isPlaying is updated even when no animator is set.
 */
#include "objects/gadgets/ClassAnimJumpPlatform.h"

#include "engine/core/Reflection.h"

void ClassAnimJumpPlatform::playAnimate() {
    if (engine::Animator* a = anim.get())
        a->speed = 1;
    isPlaying = true;
}

void ClassAnimJumpPlatform::stopAnimate() {
    if (engine::Animator* a = anim.get())
        a->speed = 0;
    isPlaying = false;
}

void ClassAnimJumpPlatform::registerType(engine::Registry& registry) {
    registry.add<ClassAnimJumpPlatform>("ClassAnimJumpPlatform")
        .base<ClassBaseAnimation>()
        .method("playAnimate", &ClassAnimJumpPlatform::playAnimate)
        .method("stopAnimate", &ClassAnimJumpPlatform::stopAnimate);
}
