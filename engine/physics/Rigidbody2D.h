#pragma once
// A 2D rigid body on its object. After every physics step the object's pose follows the body;
// moving the object by code teleports the body. The Box2D body exists while the object is
// active (a deactivated object leaves the simulation and comes back on activation).

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;
class b2Joint;

namespace engine {

class Registry;
class PhysicsSystem;
class Collider2D;

class Rigidbody2D : public Component {
public:
    static void registerType(Registry& registry);

    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

    // Mass in kilograms. With auto mass it comes from the colliders' density times area;
    // otherwise the colliders only place the centre of mass and shape the inertia. Setting a
    // mass turns auto mass off.
    float mass() const;
    void setMass(float mass);
    bool useAutoMass() const { return useAutoMass_; }
    void setUseAutoMass(bool automatic);
    // Rotational inertia about the centre of mass (kg m^2).
    float inertia() const;
    Vec2 worldCenterOfMass() const;

    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const; // degrees per second, counter-clockwise
    void setAngularVelocity(float degreesPerSecond);
    Vec2 pointVelocity(Vec2 worldPoint) const;

    // The body's own pose: never interpolated (the transform may be, between steps).
    Vec2 position() const;
    float rotation() const; // degrees
    // Teleports the body (and its object) at once.
    void setPosition(Vec2 position);
    void setRotation(float degrees);
    // Moves the body to the pose over the next step, by velocity, so that it pushes what it
    // meets (for kinematic bodies; on dynamic ones gravity and contacts still act).
    void movePosition(Vec2 position);
    void moveRotation(float degrees);

    bool freezePositionX() const { return freezeX_; }
    bool freezePositionY() const { return freezeY_; }
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezePositionX(bool frozen) { setConstraints(frozen, freezeY_, freezeRotation_); }
    void setFreezePositionY(bool frozen) { setConstraints(freezeX_, frozen, freezeRotation_); }
    void setFreezeRotation(bool frozen) { setConstraints(freezeX_, freezeY_, frozen); }
    void setConstraints(bool freezeX, bool freezeY, bool freezeRotation);

    CollisionDetectionMode2D collisionDetection() const { return collisionDetection_; }
    void setCollisionDetection(CollisionDetectionMode2D mode);
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void setSleepMode(RigidbodySleepMode2D mode);
    RigidbodyInterpolation2D interpolation() const { return interpolation_; }
    void setInterpolation(RigidbodyInterpolation2D mode) { interpolation_ = mode; }

    // Sleeping bodies keep their place and ignore gravity until a contact, a joint, a force
    // or wakeUp wakes them.
    bool isAwake() const;
    bool isSleeping() const { return !isAwake(); }
    void sleep();
    void wakeUp();

    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // True while the body takes part in the simulation (its object is active).
    bool isSimulated() const { return live() != nullptr; }
    const std::vector<Collider2D*>& attachedColliders() const;
    uint32_t physicsSerial() const { return serial_; }
    // The Box2D body, for tools and benchmarks; null while the object is inactive.
    b2Body* box2dBody() const { return live(); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    b2Body* live() const; // the body, after pending creations are applied
    void applyMass();
    void rebuildFreezeJoint();
    void destroyFreezeJoint();

    // Designer fields.
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    bool useAutoMass_ = false;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    bool freezeX_ = false;
    bool freezeY_ = false;
    bool freezeRotation_ = false;
    CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;

    // Kept while there is no Box2D body, applied when it is made.
    Vec2 velocity_;
    float angularVelocity_ = 0; // degrees per second

    // Simulation state, managed with the physics system.
    PhysicsSystem* system_ = nullptr;
    uint32_t serial_ = 0;
    b2Body* body_ = nullptr;
    b2Joint* freezeJoint_ = nullptr;
    std::vector<Collider2D*> colliders_;
    bool needsBody_ = false;
    bool massDirty_ = false;
    bool everCreated_ = false;
    bool wasAwake_ = false;
    uint32_t poseStamp_ = 0; // transform versions up the tree when the body last matched it
    int bodyDepth_ = 0;      // bodies among the ancestors (nested bodies are written later)
    Vec3 builtScale_{1, 1, 1};
    // Interpolation: the pose before the last step, and whether the transform shows a blend.
    Vec2 previousPosition_;
    float previousAngle_ = 0; // radians
    bool showsInterpolated_ = false;
    // Kinematic moves for the next step.
    bool movesPosition_ = false;
    bool movesRotation_ = false;
    Vec2 moveTarget_;
    float moveAngle_ = 0; // radians
    Vec2 velocityBeforeMove_;
    float angularVelocityBeforeMove_ = 0;

    friend class PhysicsSystem;
    friend class ContactReporter;
    friend class Collider2D;
    friend class Joint2D;
    friend class PointEffector2D;
};

} // namespace engine
