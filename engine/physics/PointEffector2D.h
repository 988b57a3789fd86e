#pragma once
// A force field over the trigger colliders of its object: every step, each dynamic body that
// overlaps one of them is pushed away from the collider's centre (a negative magnitude pulls
// it in), and woken. Optional drag slows bodies inside the field.

#include "engine/physics/PhysicsBehaviour.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Registry;

class PointEffector2D : public PhysicsBehaviour {
public:
    static void registerType(Registry& registry);

    float forceMagnitude() const { return forceMagnitude_; }
    void setForceMagnitude(float magnitude) { forceMagnitude_ = magnitude; }
    // Multiplies the source-to-target distance in the inverse force modes.
    float distanceScale() const { return distanceScale_; }
    void setDistanceScale(float scale) { distanceScale_ = scale; }
    EffectorForceMode2D forceMode() const { return forceMode_; }
    void setForceMode(EffectorForceMode2D mode) { forceMode_ = mode; }
    EffectorForceTarget2D forceTarget() const { return forceTarget_; }
    void setForceTarget(EffectorForceTarget2D target) { forceTarget_ = target; }
    EffectorForceSource2D forceSource() const { return forceSource_; }
    void setForceSource(EffectorForceSource2D source) { forceSource_ = source; }
    float drag() const { return drag_; }
    void setDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag) { angularDrag_ = drag; }

    void awake() override;
    void onDestroy() override;

private:
    void apply(); // before each step, by the physics system

    float forceMagnitude_ = 0;
    float distanceScale_ = 1;
    EffectorForceMode2D forceMode_ = EffectorForceMode2D::Constant;
    EffectorForceTarget2D forceTarget_ = EffectorForceTarget2D::Rigidbody;
    EffectorForceSource2D forceSource_ = EffectorForceSource2D::Collider;
    float drag_ = 0;
    float angularDrag_ = 0;

    friend class PhysicsSystem;
};

} // namespace engine
