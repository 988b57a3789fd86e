/*
 * Listens to three ClassRope notifications between start and destroy. A drawing begun from one
 * anchor switches the animation object off, a cancelled one switches it on again, and a started
 * rope clears isLive. The bus is a shared object, so each callback added in start is taken off
 * again in destroy.
 */
#include "ropes/ClassFingerStart.h"

#include "core/NotificationCenter.h"
#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "ropes/ClassRope.h"

void ClassFingerStart::start() {
    ClassBaseGameObject::start();
    NotificationCenter& bus = NotificationCenter::getI();
    bus.addCallback(ClassRope::INIT_WITH_ONE_OBJECT, {this, &ClassFingerStart::ropeCreatedWithOne});
    bus.addCallback(ClassRope::CANCEL_WITH_ONE_OBJECT, {this, &ClassFingerStart::cancelRope});
    bus.addCallback(ClassRope::ROPE_STARTED, {this, &ClassFingerStart::ropeCreatedWithTwo});
}

void ClassFingerStart::destroy() {
    NotificationCenter& bus = NotificationCenter::getI();
    // Each removal names the same object and method pair that start registered, so the two lists
    // must be changed together.
    bus.removeCallback(ClassRope::INIT_WITH_ONE_OBJECT,
                       {this, &ClassFingerStart::ropeCreatedWithOne});
    bus.removeCallback(ClassRope::CANCEL_WITH_ONE_OBJECT, {this, &ClassFingerStart::cancelRope});
    bus.removeCallback(ClassRope::ROPE_STARTED, {this, &ClassFingerStart::ropeCreatedWithTwo});
    ClassBaseGameObject::destroy();
}

void ClassFingerStart::showFinger(bool shown) {
    // An empty objAnim is accepted, and the notifications then have no visible effect.
    if (engine::GameObject* o = objAnim.get())
        o->setActive(shown);
}

void ClassFingerStart::ropeCreatedWithOne(engine::Object*) {
    showFinger(false);
}

void ClassFingerStart::cancelRope(engine::Object*) {
    showFinger(true);
}

void ClassFingerStart::ropeCreatedWithTwo(engine::Object*) {
    engine::log::info("ClassFingerStart ropeCreatedWithTwo");
    // The drawing has already hidden the animation through INIT_WITH_ONE_OBJECT, which leaves just
    // the flag to clear.
    isLive = false;
}

void ClassFingerStart::registerType(engine::Registry& registry) {
    registry.add<ClassFingerStart>("ClassFingerStart")
        .base<ClassBaseGameObject>()
        .field("objAnim", &ClassFingerStart::objAnim);
}
