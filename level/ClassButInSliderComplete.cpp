/*
 * Freezes and resumes the button's animation by setting its Animator's speed to 0 or 1, starting
 * frozen from awake.
 */
#include "level/ClassButInSliderComplete.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace {
// An object without an Animator is left as it is, so the calls simply do nothing.
void setSpeed(engine::GameObject& object, float speed) {
    if (auto* animator = object.getComponent<engine::Animator>())
        animator->speed = speed;
}
} // namespace

void ClassButInSliderComplete::awake() {
    setSpeed(gameObject(), 0);
}

void ClassButInSliderComplete::playAnimate() {
    setSpeed(gameObject(), 1);
}

// Only the speed changes; nothing here rewinds the animation.
void ClassButInSliderComplete::stopAnimate() {
    setSpeed(gameObject(), 0);
}

void ClassButInSliderComplete::registerType(engine::Registry& registry) {
    registry.add<ClassButInSliderComplete>("ClassButInSliderComplete")
        .method("playAnimate", &ClassButInSliderComplete::playAnimate)
        .method("stopAnimate", &ClassButInSliderComplete::stopAnimate);
}
