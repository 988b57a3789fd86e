/*
 * Shows or hides the banner at start, counts physics steps in a routine, then hands over to a
 * tween whose completion removes the object. waitRoutine_ ties the wait to the teardown: it holds
 * the routine's id while the wait is pending and 0 otherwise.
 */
#include "level/ClassNumLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "level/ClassLevelController.h"

void ClassNumLevel::start() {
    ClassMyObject::start();
    if (ClassLevelController::NumLevel > 1)
        waitRoutine_ = startRoutine(waitBeforHideNumLevel());
    else
        gameObject().setActive(false);
}

engine::Routine ClassNumLevel::waitBeforHideNumLevel() {
    for (int i = 0; i < kWaitSteps; ++i)
        co_await engine::nextFixedStep();
    // Cleared before the tween starts, so destroy() does not try to stop a wait that has already
    // run out.
    waitRoutine_ = 0;
    startAlpha0(nullptr);
}

void ClassNumLevel::startAlpha0(engine::Object*) {
    auto* tweens = world().system<engine::TweenSystem>();
    engine::Vec3 p = transform().position();
    // Without a tween system onComplete would never fire, so the banner is removed at once.
    if (!tweens) {
        stopedInCenter();
        return;
    }
    engine::TweenOptions options;
    options.ease = engine::Ease::OutExpo;
    options.ignoreTimeScale = true;
    options.onComplete = [this] { stopedInCenter(); };
    // The height is scaled about world zero: a banner at y = 3 rises to 3.99, while one at y = 0
    // stays in place for the 2 seconds.
    tweens->moveTo(gameObject(), {p.x, p.y * 1.33f, p.z}, 2.0f, options);
}

void ClassNumLevel::stopedInCenter() {
    world().destroy(&gameObject());
}

void ClassNumLevel::destroy() {
    if (waitRoutine_)
        stopRoutine(waitRoutine_);
    ClassMyObject::destroy();
}

void ClassNumLevel::registerType(engine::Registry& registry) {
    registry.add<ClassNumLevel>("ClassNumLevel")
        .base<ClassMyObject>()
        .method("stopedInCenter", &ClassNumLevel::stopedInCenter);
}
