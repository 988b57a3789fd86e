/*
 * Keeps each movable body in a shared list from start until destroy, so that SetAllToSleep can
 * reach them all in one pass. Between those two calls, fixedUpdate tends the object's own body at
 * every physics step.
 */
#include "core/bodies/ClassDynamicObjects.h"

#include "engine/core/Reflection.h"

namespace {
constexpr float kCreepSpeed = 0.01f; // slower than this (but moving) is stopped
}

LiveList<ClassDynamicObjects> ClassDynamicObjects::ArrDynamicObjClass;

void ClassDynamicObjects::start() {
    ClassStaticObjects::start();
    ArrDynamicObjClass.add(this);
}

void ClassDynamicObjects::destroy() {
    ArrDynamicObjClass.remove(this);
    ClassBaseGameObject::destroy();
}

void ClassDynamicObjects::fixedUpdate() {
    ClassStaticObjects::fixedUpdate();
    engine::Rigidbody2D* b = body.get();
    if (!b || b->isKinematic())
        return;
    // A velocity of (0.003, 0.004) has magnitude 0.005 and is set to zero; (0.03, 0.04) has 0.05
    // and is kept. A body already at rest is not written to.
    float s = b->velocity().magnitude();
    if (s != 0 && s < kCreepSpeed)
        b->setVelocity({0, 0});
    if (isTestOutScreen)
        testOutScreen();
}

void ClassDynamicObjects::SetAllToSleep() {
    // Objects without a rigid body are listed too, hence the check.
    for (ClassDynamicObjects* o : ArrDynamicObjClass.items())
        if (engine::Rigidbody2D* b = o->body.get(); b && o->isSleepInFirst)
            b->sleep();
}

void ClassDynamicObjects::SetAllWakeUp() {}

void ClassDynamicObjects::registerType(engine::Registry& registry) {
    registry.add<ClassDynamicObjects>("ClassDynamicObjects")
        .base<ClassStaticObjects>()
        .field("isTestOutScreen", &ClassDynamicObjects::isTestOutScreen)
        .field("isSleepInFirst", &ClassDynamicObjects::isSleepInFirst);
}
