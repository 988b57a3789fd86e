/*
 * Hinges the first suitable body that a trigger contact reports, then latches isJointExists so
 * that later contacts return at once.
 */
#include "objects/hazards/ClassRevolute.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

void ClassRevolute::onTriggerStay(engine::Collider2D& other) {
    if (isJointExists)
        return;
    engine::Rigidbody2D* caught = other.gameObject().getComponentInParent<engine::Rigidbody2D>();
    // Bodies that carry a ClassRevolute themselves are skipped, so one pin never catches another.
    if (!caught || caught->gameObject().getComponent<ClassRevolute>())
        return;
    auto* hinge = gameObject().getComponent<engine::HingeJoint2D>();
    if (!hinge)
        return;
    hinge->setEnabled(true); // off in the scene until a body is caught
    hinge->setAutoConfigureConnectedAnchor(false);
    hinge->setConnectedBody(caught);
    hinge->setAnchor({0, 0});
    // The pin's centre in the caught body's own space: both anchors then meet at one world point,
    // and the body is held where it was when caught.
    hinge->setConnectedAnchor(
        caught->gameObject().transform().inverseTransformPoint(transform().position()));
    // A joint cannot move a kinematic body.
    if (caught->isKinematic())
        caught->setBodyType(engine::RigidbodyType2D::Dynamic);
    isJointExists = true;
    if (auto* pin = gameObject().getComponent<engine::CircleCollider2D>())
        pin->setTrigger(false);
}

void ClassRevolute::registerType(engine::Registry& registry) {
    registry.add<ClassRevolute>("ClassRevolute").base<ClassBaseGameObject>();
}
