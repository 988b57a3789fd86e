#pragma once
// Base of the 2D colliders. A collider joins the body on its own object or on its nearest
// ancestor with one; with no body up the tree it is static. The object's scale applies.
// Shapes are (re)built lazily: before the next physics step or query.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsBehaviour.h"
#include "engine/physics/PhysicsMaterial.h"

class b2Body;
class b2Fixture;

namespace engine {

class Registry;
class Rigidbody2D;

struct Bounds2D {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

class Collider2D : public PhysicsBehaviour {
public:
    static void registerType(Registry& registry);

    bool isTrigger() const { return isTrigger_; }
    // Switching restarts the collider's contacts: exits now, enters after the next step.
    void setTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);
    PhysicsMaterial2D material() const { return {friction_, bounciness_}; }
    void setMaterial(PhysicsMaterial2D material);
    // Used for the body's mass when it has auto mass.
    float density() const { return density_; }
    void setDensity(float density);
    // Touches static solid colliders only (debris): no body and no trigger ever meets it.
    bool collidesWithStaticOnly() const { return collidesWithStaticOnly_; }
    void setCollidesWithStaticOnly(bool staticOnly);

    // The body this collider is part of; null when it is static (or not simulated).
    Rigidbody2D* attachedRigidbody() const;
    // True while the collider has shapes in the simulation.
    bool isSimulated() const;
    // World point tests against the collider's shapes.
    bool overlapPoint(Vec2 worldPoint) const;
    bool isTouching(const Collider2D& other) const;
    // World box around the shapes (empty box at the object when it has none).
    Bounds2D bounds() const;
    // The shape's centre (offset) in world space.
    Vec2 worldCenter() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    // The geometry, in the object's local space with the offset applied.
    virtual void describeShape(ColliderShape& shape) const = 0;
    // Derived setters call this when the geometry changes.
    void shapeChanged();

private:
    // Applies pending work first; with poses, also transforms moved by code.
    void prepare(bool poses) const;
    void forgetFixtures();

    bool isTrigger_ = false;
    Vec2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    float density_ = 1.0f;
    bool collidesWithStaticOnly_ = false;

    // Simulation state, managed with the physics system.
    std::vector<b2Fixture*> fixtures_;
    b2Body* host_ = nullptr;       // the Box2D body holding the fixtures
    b2Body* staticBody_ = nullptr; // own static body when no Rigidbody2D is up the tree
    Rigidbody2D* attachedBody_ = nullptr;
    bool needsAttach_ = false; // check which body it belongs to
    bool shapeDirty_ = false;  // rebuild its fixtures even when the body stays
    bool checksPose_ = false;  // on a child of its body, or static: watch its transform
    uint32_t poseStamp_ = 0;
    Vec3 builtScale_{1, 1, 1};
    // Whether its objects have behaviours that hear contacts, and the component list it saw.
    uintptr_t receiverSignature_ = 0;
    uint64_t receiversCheckedAt_ = 0;
    bool hasReceivers_ = false;

    friend class PhysicsSystem;
    friend class ContactReporter;
    friend class Rigidbody2D;
    friend class PointEffector2D;
};

} // namespace engine
