/*
 * Shows and hides a sign through its object's active state, and moves it over its target on each
 * update.
 */
#include "objects/hazards/ClassZapret.h"

#include "core/ClassSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void ClassZapret::start() {
    ClassBaseAnimation::start();
    stopAnimate();
    soundFail = ClassSound::GetSoundByName("Sounds/Level/objects/jump2");
}

void ClassZapret::onDestroy() {
    // The sound's object is destroyed along with the sign that fetched it in start.
    if (ClassSound* s = soundFail.get())
        world().destroy(&s->gameObject());
    ClassBaseAnimation::onDestroy();
}

void ClassZapret::playAnimate() {
    // The active state doubles as the playing flag; stopAnimate clears it, so the sign can be
    // played again.
    if (gameObject().activeSelf())
        return;
    gameObject().setActive(true);
    if (ClassSound* s = soundFail.get())
        s->play(0.5f, false, false);
    ClassBaseAnimation::playAnimate();
}

void ClassZapret::stopAnimate() {
    ClassBaseAnimation::stopAnimate();
    gameObject().setActive(false);
}

void ClassZapret::update() {
    engine::GameObject* target = lookObj.get();
    // With its target gone the sign has nothing to follow and removes itself.
    if (!target) {
        world().destroy(&gameObject());
        return;
    }
    engine::Vec3 p = target->transform().position();
    transform().setPosition({p.x, p.y + kHeightAbove, 0});
}

void ClassZapret::registerType(engine::Registry& registry) {
    registry.add<ClassZapret>("ClassZapret")
        .base<ClassBaseAnimation>()
        .field("lookObj", &ClassZapret::lookObj)
        .method("playAnimate", &ClassZapret::playAnimate)
        .method("stopAnimate", &ClassZapret::stopAnimate);
}
