/*
 * Steers the object's animator through its speed: 1 lets it run, 0 freezes it. start() looks the
 * animator up; while there is none, the calls leave the animation alone and clip lengths come out
 * as 0. gotoAndStop() measures the clip first, to turn a frame number into a fraction of its
 * length.
 */
#include "core/ClassBaseAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace {
constexpr float kFramesPerSecond = 60.0f;
}

void ClassBaseAnimation::start() {
    anim = gameObject().getComponent<engine::Animator>();
}

void ClassBaseAnimation::playAnimate() {
    if (engine::Animator* a = anim.get())
        a->speed = 1;
    isPlaying = true;
}

void ClassBaseAnimation::stopAnimate() {
    if (engine::Animator* a = anim.get())
        a->speed = 0;
    isPlaying = false;
}

float ClassBaseAnimation::getAnimLengh(const std::string& nameAnim) {
    lastAnimLengh = 0;
    if (engine::Animator* a = anim.get())
        for (const engine::AnimatorClipInfo& clip : a->clips())
            if (clip.name == nameAnim)
                lastAnimLengh = clip.length * kFramesPerSecond;
    return lastAnimLengh;
}

void ClassBaseAnimation::gotoAndStop(const std::string& nameAnim, int numFrame) {
    engine::Animator* a = anim.get();
    if (!a)
        return;
    // Frame 1 maps to fraction 0: a 0.5 s clip has 30 frames, so numFrame 16 gives 15/30 = 0.5.
    float frames = getAnimLengh(nameAnim);
    // A state with no clip of its name has no frames to count: show its start.
    float normalized = frames > 0 ? (1.0f / frames) * static_cast<float>(numFrame - 1) : 0.0f;
    a->play(nameAnim, 0, normalized);
    a->speed = 0;
}

void ClassBaseAnimation::registerType(engine::Registry& registry) {
    registry.add<ClassBaseAnimation>("ClassBaseAnimation")
        .method("playAnimate", &ClassBaseAnimation::playAnimate)
        .method("stopAnimate", &ClassBaseAnimation::stopAnimate);
}
