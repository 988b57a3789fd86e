#pragma once
// Pins the two bodies together at the anchor, free to turn, with optional angle limits and a
// motor. Angle and speed are the own body's rotation relative to the connected body (or the
// world), in degrees, counter-clockwise positive.

#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class HingeJoint2D : public Joint2D {
public:
    static void registerType(Registry& registry);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool use);
    // motorSpeed in degrees per second; maxMotorTorque in N m.
    JointMotor2D motor() const { return {motorSpeed_, maxMotor_}; }
    void setMotor(JointMotor2D motor);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool use);
    float lowerAngle() const { return lower_; }
    float upperAngle() const { return upper_; }
    void setLimits(float lowerDegrees, float upperDegrees);

    float jointAngle() const; // degrees
    float jointSpeed() const; // degrees per second
    JointLimitState2D limitState() const;

protected:
    b2Joint* createJoint(b2World& world, const Frame& frame) override;

private:
    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotor_ = 10000;
    bool useLimits_ = false;
    float lower_ = 0;
    float upper_ = 0;
};

} // namespace engine
