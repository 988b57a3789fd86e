/*
 * Tracks one pointer press until its release and turns it into hook calls on behaviours. A press
 * records the objects involved, and drag and release then go through route, which reads those
 * references. They stay set until the last hook of the release has run.
 */
#include "engine/physics/PointerPicking.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void PointerPicking::update(World& world) {
    const Pointer& pointer = world.input().pointer();
    if (!pointer.pressed && !pointer.released && !holding_)
        return;
    bool hasCamera = world.mainCamera() != nullptr;
    Vec2 at = world.pointerWorldPosition();
    // Press and release are tested separately, so a click that starts and ends within one update
    // still gets both.
    if (pointer.pressed) {
        if (hasCamera)
            press(at);
    } else if (holding_ && pointer.held) {
        drag();
    }
    // Without a camera the position means nothing, so the press ends with onPointerUp but no
    // onPointerUpAsButton.
    if (pointer.released && holding_)
        release(hasCamera ? at : Vec2{}, hasCamera);
}

GameObject* PointerPicking::pressedObject() const {
    if (!holding_)
        return nullptr;
    return handler_ ? handler_.get() : colliderObject_.get();
}

bool PointerPicking::deliver(GameObject* object, bool (Behaviour::*hook)()) {
    if (!object || !object->activeInHierarchy() || object->isDestroyPending())
        return false;
    bool handled = false;
    size_t count = object->components().size();
    // The count is fixed up front, so components added by a hook miss this event; the second test
    // covers a list that shrinks meanwhile.
    for (size_t i = 0; i < count && i < object->components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(object->components()[i].get());
        if (b && b->isActiveAndEnabled())
            handled = (b->*hook)() || handled;
    }
    return handled;
}

void PointerPicking::press(Vec2 point) {
    holding_ = false;
    colliderObject_.reset();
    bodyObject_.reset();
    handler_.reset();
    Collider2D* top = physics_.overlapPoint(point);
    if (!top)
        return;
    GameObject* object = &top->gameObject();
    Rigidbody2D* body = top->attachedRigidbody();
    GameObject* bodyObject = nullptr;
    if (body && &body->gameObject() != object && object->transform().isChildOf(body->transform()))
        bodyObject = &body->gameObject();
    // Set before delivery, so a hook that asks for pressedObject already gets this collider's
    // object.
    holding_ = true;
    colliderObject_ = object;
    bodyObject_ = bodyObject;
    if (deliver(object, &Behaviour::onPointerDown))
        handler_ = object;
    else if (bodyObject && deliver(bodyObject, &Behaviour::onPointerDown))
        handler_ = bodyObject;
}

void PointerPicking::route(bool (Behaviour::*hook)()) {
    if (handler_) {
        // The result is ignored: once an object has taken the press, nothing falls through to
        // another.
        deliver(handler_.get(), hook);
        return;
    }
    if (!deliver(colliderObject_.get(), hook))
        deliver(bodyObject_.get(), hook);
}

void PointerPicking::drag() {
    route(&Behaviour::onPointerDrag);
}

bool PointerPicking::releasedOverPressed(Vec2 point) {
    GameObject* pressed = colliderObject_.get();
    GameObject* handler = handler_.get();
    // Looks at every collider under the point, so one lying on top of the pressed object does not
    // cancel the click.
    for (Collider2D* c : physics_.overlapPointAll(point)) {
        GameObject* o = &c->gameObject();
        if ((pressed && o == pressed) || (handler && o == handler))
            return true;
        Rigidbody2D* body = c->attachedRigidbody();
        if (handler && body && &body->gameObject() == handler)
            return true;
    }
    return false;
}

void PointerPicking::release(Vec2 point, bool overKnown) {
    bool over = overKnown && releasedOverPressed(point);
    // Cleared before the hooks run, so pressedObject returns null inside them.
    holding_ = false;
    if (over)
        route(&Behaviour::onPointerUpAsButton);
    route(&Behaviour::onPointerUp);
    colliderObject_.reset();
    bodyObject_.reset();
    handler_.reset();
}

} // namespace engine
