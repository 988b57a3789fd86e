/*
 * Waits for the level's mouse-down event from start on and begins a fade when it comes.
 */
#include "objects/hazards/ClassZapret2.h"

#include "core/LevelState.h"
#include "core/NotificationCenter.h"
#include "engine/core/Reflection.h"

void ClassZapret2::start() {
    ClassBaseGameObject::start();
    NotificationCenter::getI().addCallback(LevelState::EVENT_MOUSE_DOWN,
                                           {this, &ClassZapret2::clickWas});
}

void ClassZapret2::destroy() {
    // Needed when the hint is destroyed before any press; otherwise clickWas has already
    // unsubscribed.
    NotificationCenter::getI().removeCallback(LevelState::EVENT_MOUSE_DOWN,
                                              {this, &ClassZapret2::clickWas});
    ClassBaseGameObject::destroy();
}

void ClassZapret2::clickWas(engine::Object*) {
    // Unsubscribing here makes it a one-shot: later presses would otherwise start the fade again.
    NotificationCenter::getI().removeCallback(LevelState::EVENT_MOUSE_DOWN,
                                              {this, &ClassZapret2::clickWas});
    startAlphaTo0(true, kFadeStep);
}

void ClassZapret2::registerType(engine::Registry& registry) {
    registry.add<ClassZapret2>("ClassZapret2").base<ClassBaseGameObject>();
}
