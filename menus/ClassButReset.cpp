/*
 * Controls playback through the animator's speed, so stopping holds the current frame and playing
 * resumes from it. Both methods are registered by name, and an object without an animator is left
 * as it is.
 */
#include "menus/ClassButReset.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace {
void setSpeed(engine::GameObject& object, float speed) {
    if (auto* animator = object.getComponent<engine::Animator>())
        animator->speed = speed;
}
} // namespace

void ClassButReset::playAnimate() {
    setSpeed(gameObject(), 1);
}

void ClassButReset::stopAnimate() {
    setSpeed(gameObject(), 0);
}

void ClassButReset::registerType(engine::Registry& registry) {
    registry.add<ClassButReset>("ClassButReset")
        .method("playAnimate", &ClassButReset::playAnimate)
        .method("stopAnimate", &ClassButReset::stopAnimate);
}
