/*
 * Shows and hides the sign by switching its whole object on and off, so the active flag doubles as
 * the "already showing" state. update keeps it over its target and destroys it once the target is
 * gone.
 */
#include "objects/ClassZapret.h"

#include "core/ClassSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void ClassZapret::start() {
    ClassBaseAnimation::start();
    // The state is remembered here so that playAnimate can restart it from its beginning each
    // time.
    if (engine::Animator* a = anim.get())
        stateName_ = a->currentState();
    stopAnimate();
    soundFail = SOUND_FAIL;
}

void ClassZapret::playAnimate() {
    // A request while the sign shows is dropped, so neither sound nor animation restarts.
    if (gameObject().activeSelf())
        return;
    gameObject().setActive(true);
    // Placed at once rather than at the next update: a target at (2, 3) puts the sign at (2, 4.5,
    // 0).
    if (engine::GameObject* target = lookObj.get()) {
        engine::Vec3 p = target->transform().position();
        transform().setPosition({p.x, p.y + kAbove, 0});
    }
    ClassSound::Play(soundFail, kFailVolume, false);
    ClassBaseAnimation::playAnimate();
    if (engine::Animator* a = anim.get())
        if (!stateName_.empty())
            a->play(stateName_, 0, 0);
}

void ClassZapret::stopAnimate() {
    ClassBaseAnimation::stopAnimate();
    gameObject().setActive(false);
}

void ClassZapret::update() {
    engine::GameObject* target = lookObj.get();
    if (!target) {
        world().destroy(&gameObject());
        return;
    }
    engine::Vec3 p = target->transform().position();
    transform().setPosition({p.x, p.y + kAbove, 0});
}

void ClassZapret::registerType(engine::Registry& registry) {
    registry.add<ClassZapret>("ClassZapret")
        .base<ClassBaseAnimation>()
        .field("lookObj", &ClassZapret::lookObj)
        .method("playAnimate", &ClassZapret::playAnimate)
        .method("stopAnimate", &ClassZapret::stopAnimate);
}
