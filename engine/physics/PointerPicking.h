#pragma once
// Pointer presses on colliders. A press goes to the topmost collider under the pointer
// (triggers included): its object's behaviours get onPointerDown; when none of them handles it
// and the collider sits on a child of its body's object, the body's object gets it. The
// object that took the press then gets onPointerDrag every later frame the pointer is held,
// and on release onPointerUpAsButton (when the pointer is still over one of its colliders)
// followed by onPointerUp.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class World;
class GameObject;
class Behaviour;
class PhysicsSystem;
class Collider2D;

class PointerPicking {
public:
    explicit PointerPicking(PhysicsSystem& physics) : physics_(physics) {}

    void update(World& world);
    // The object receiving the current press, or null.
    GameObject* pressedObject() const;

private:
    void press(Vec2 point);
    void release(Vec2 point, bool overKnown);
    void drag();
    // Delivers to the press's receiver, or to the collider's object then the body's object.
    void route(bool (Behaviour::*hook)());
    bool releasedOverPressed(Vec2 point);
    static bool deliver(GameObject* object, bool (Behaviour::*hook)());

    PhysicsSystem& physics_;
    bool holding_ = false;
    Ref<GameObject> colliderObject_; // the pressed collider's object
    Ref<GameObject> bodyObject_;     // its body's object when that is an ancestor
    Ref<GameObject> handler_;        // the one whose behaviour handled the press, if any
};

} // namespace engine
