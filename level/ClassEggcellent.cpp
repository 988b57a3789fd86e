/*
 * Pops the object up with a bounce and keeps it turning until stopped. Both the tween and the
 * turning ignore the time scale, so they also run while the game is paused that way.
 */
#include "level/ClassEggcellent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

void ClassEggcellent::awake() {
    // Kept because playing and stopping overwrite the scale; each play starts from this value, not
    // from the zero left by stopAnimate.
    designedScale_ = transform().localScale();
}

void ClassEggcellent::update() {
    if (!isPlaying)
        return;
    transform().setLocalRotation(transform().localRotation() +
                                 turnDegreesPerSecond * world().time().unscaledDeltaTime);
}

void ClassEggcellent::playAnimate() {
    ClassBaseAnimation::playAnimate();
    isPlaying = true;
    const engine::Vec3 s = designedScale_;
    // Starts at a fifth of the designed width and height, with z unchanged.
    transform().setLocalScale({s.x * 0.2f, s.y * 0.2f, s.z});
    if (auto* tweens = world().system<engine::TweenSystem>()) {
        engine::TweenOptions options;
        options.ease = engine::Ease::OutBounce;
        options.ignoreTimeScale = true;
        tweens->scaleTo(gameObject(), designedScale_, 0.6f, options);
    } else {
        // Without a tween system the object goes straight to full size instead of staying small.
        transform().setLocalScale(designedScale_);
    }
}

void ClassEggcellent::stopAnimate() {
    ClassBaseAnimation::stopAnimate();
    isPlaying = false;
    transform().setLocalScale({0, 0, 0});
}

void ClassEggcellent::registerType(engine::Registry& registry) {
    registry.add<ClassEggcellent>("ClassEggcellent")
        .base<ClassBaseAnimation>()
        .field("turnDegreesPerSecond", &ClassEggcellent::turnDegreesPerSecond);
}
