/*
 * Collects anchors from trigger contacts until it has two different ones, then has the rope
 * controller tie them and stops listening.
 */
#include "ropes/ClassRopeReady.h"

#include <utility>

#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassRopeObject.h"

void ClassRopeReady::onTriggerEnter(engine::Collider2D& other) {
    if (!isLive)
        return;
    ClassRopeObject* found = other.gameObject().getComponentInParent<ClassRopeObject>();
    if (!found)
        return;
    // One anchor can enter more than once, for instance with several colliders; a repeat of the
    // first is not taken as the second.
    if (!firstObj)
        firstObj = found;
    else if (firstObj.get() != found)
        secondObj = found;
    if (!secondObj)
        return;
    // A kinematic first end trades places, so a moving partner becomes the first.
    if (engine::Rigidbody2D* b = firstObj->body.get(); b && b->isKinematic())
        std::swap(firstObj, secondObj);
    if (ClassControlRopes* control = ClassControlRopes::ControlRopes.get())
        control->createRopeWithTwoObject(firstObj.get(), secondObj.get(), false);
    isLive = false;
}

void ClassRopeReady::registerType(engine::Registry& registry) {
    registry.add<ClassRopeReady>("ClassRopeReady").base<ClassBaseGameObject>();
}
