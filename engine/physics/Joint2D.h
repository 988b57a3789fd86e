#pragma once
// Base of the 2D joints. A joint ties the body on its own object to a connected body, or to a
// fixed point of the world when there is none. The Box2D joint is made lazily (before the next
// step or query) once both bodies are simulated, and it wakes them. It goes away with either
// body; a joint whose connected body was destroyed stays broken until it gets another one.
//
// Anchors: `anchor` is in the own object's local space; `connectedAnchor` in the connected
// object's local space, or a world point when there is no connected body. With
// autoConfigureConnectedAnchor (on by default, except for distance joints) the connected anchor
// is taken where the own anchor is when the joint is made.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsBehaviour.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class Registry;
class Rigidbody2D;

class Joint2D : public PhysicsBehaviour {
public:
    static void registerType(Registry& registry);

    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody2D* body);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool enable);
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    // Also turns autoConfigureConnectedAnchor off.
    void setConnectedAnchor(Vec2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool automatic);

    // The body on this joint's object (null when the object has none).
    Rigidbody2D* attachedRigidbody() const;
    // True while the Box2D joint exists.
    bool isConnected() const { return live() != nullptr; }
    // Force and torque the joint applied over the last step.
    Vec2 reactionForce() const;
    float reactionTorque() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    // Distance joints default to an explicit connected anchor (the connected body's origin).
    explicit Joint2D(bool autoConfigureConnectedAnchor = true)
        : autoConfigureConnectedAnchor_(autoConfigureConnectedAnchor) {}

    // What a derived joint needs to build its Box2D joint.
    struct Frame {
        b2Body* own = nullptr;
        b2Body* other = nullptr; // the connected body's, or the world's ground body
        Vec2 ownAnchor;          // in the own body's frame (scale applied)
        Vec2 otherAnchor;        // in the other body's frame
        Vec2 ownAnchorWorld;
        Vec2 otherAnchorWorld;
        bool collideConnected = false;
    };
    virtual b2Joint* createJoint(b2World& world, const Frame& frame) = 0;
    // Fills a Box2D joint definition's bodies, anchors, reference angle and collision flag from
    // the frame: body A is the connected side, body B the own body, so the joint's motion reads
    // as the own body's relative to the connected one (JointFrame.h).
    template <class Def> static void tieToFrame(Def& def, const Frame& frame);
    // Settings that Box2D cannot change in place: the joint is made again.
    void configurationChanged();
    // The Box2D joint after pending work is applied; null when not connected.
    b2Joint* live() const;
    // Wakes both bodies (Box2D does not when limits or lengths change).
    void wakeBodies() const;

private:
    void tryCreate();
    void destroyJoint();
    void jointLost(); // Box2D destroyed it with one of its bodies

    Ref<Rigidbody2D> connectedBody_;
    bool enableCollision_ = false;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConfigureConnectedAnchor_;

    b2Joint* joint_ = nullptr;
    bool needsCreate_ = false;
    bool hasConnectedTarget_ = false; // a connected body was given (so its loss breaks us)
    bool warnedNoBody_ = false;

    friend class PhysicsSystem;
};

} // namespace engine
