#pragma once
// Pins the two bodies together at the anchor, free to turn, with optional angle limits and a
// motor. Angle and speed are the own body's rotation relative to the connected body (or the
// world), in degrees, counter-clockwise positive. Motor and limits are LimitedJoint2D's:
// motorSpeed in degrees per second, maxMotorTorque in N m, limits in degrees.

#include "engine/physics/LimitedJoint2D.h"

namespace engine {

class HingeJoint2D : public LimitedJoint2D {
public:
    static void registerType(Registry& registry);

    float lowerAngle() const { return lower_; }
    float upperAngle() const { return upper_; }

    float jointAngle() const; // degrees
    float jointSpeed() const; // degrees per second

protected:
    b2Joint* createJoint(b2World& world, const Frame& frame) override;
    void applySettings(b2Joint& joint) const override;
    float position() const override { return jointAngle(); }
    float limitSlop() const override;
};

} // namespace engine
