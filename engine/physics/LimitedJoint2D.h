#pragma once
// Base of the joints with one free motion, a motor along it and two limits on it: the hinge
// (an angle, in degrees) and the slider (a translation, in metres). The settings are kept here
// and pushed to the live Box2D joint, which wakes both bodies.

#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class LimitedJoint2D : public Joint2D {
public:
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool use);
    JointMotor2D motor() const { return {motorSpeed_, maxMotor_}; }
    void setMotor(JointMotor2D motor);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool use);
    // The limits in either order; the smaller is the lower one.
    void setLimits(float lower, float upper);
    JointLimitState2D limitState() const;

protected:
    float lowerLimit() const;
    float upperLimit() const;
    // Gives the live Box2D joint every setting: motor on or off, speed and strength, limits on
    // or off, and the limits (in Box2D's units).
    virtual void applySettings(b2Joint& joint) const = 0;
    // Where the joint stands along its motion, in the units of its limits, and how near a limit
    // counts as at it.
    virtual float position() const = 0;
    virtual float limitSlop() const = 0;

    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotor_ = 10000;
    bool useLimits_ = false;
    float lower_ = 0;
    float upper_ = 0;

private:
    void settingsChanged() const;
};

} // namespace engine
