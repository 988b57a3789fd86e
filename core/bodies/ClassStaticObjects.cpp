/*
 * Looks up the object's rigid body once at start and turns blows into impulses on it. Fire only
 * counts timeInFire2 down here; nothing in this class acts on the result.
 */
#include "core/bodies/ClassStaticObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace {
constexpr float kBlowFactor = 5.0f;
}

void ClassStaticObjects::start() {
    ClassBaseGameObject::start();
    body = gameObject().getComponent<engine::Rigidbody2D>();
}

void ClassStaticObjects::fixedUpdate() {
    ClassBaseGameObject::fixedUpdate();
}

void ClassStaticObjects::onFire(ClassFire*) {
    if (!isPause)
        --timeInFire2;
}

void ClassStaticObjects::onBlow(engine::Vec2 pos, float kForce, ClassStaticObjects* source) {
    // Only the last source is remembered, so blows from A, B and A again are all accepted, while A
    // twice in a row is not.
    if (objectImp.get() == source && isAlowOnlyOneImpFromBlow)
        return;
    if (engine::Rigidbody2D* b = body.get()) {
        engine::Vec2 p = transform().position();
        // With the object 2 units right of pos, mass 3 and kForce 0.5, the factor is 7.5 and the
        // impulse 15 to the right. Dividing by the mass gives a speed change of 5, the same for
        // any mass.
        b->addForce((p - pos) * (b->mass() * kBlowFactor * kForce), engine::ForceMode2D::Impulse);
    }
    objectImp = source;
}

void ClassStaticObjects::registerType(engine::Registry& registry) {
    registry.add<ClassStaticObjects>("ClassStaticObjects")
        .base<ClassBaseGameObject>()
        .field("impactToDestroy", &ClassStaticObjects::impactToDestroy)
        .field("impactToCrack", &ClassStaticObjects::impactToCrack)
        .field("timeWaitDestroy", &ClassStaticObjects::timeWaitDestroy)
        .field("timeInFire2", &ClassStaticObjects::timeInFire2)
        .field("isAlowOnlyOneImpFromBlow", &ClassStaticObjects::isAlowOnlyOneImpFromBlow);
}
