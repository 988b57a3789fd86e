/*
 * Stores the motor and limit settings and pushes them to the joint through the derived
 * applySettings. With no joint to update they simply wait in the fields for createJoint to read.
 * limitState compares the derived position with the sorted limits.
 */
#include "engine/physics/LimitedJoint2D.h"

#include <algorithm>

namespace engine {

void LimitedJoint2D::setUseMotor(bool use) {
    useMotor_ = use;
    settingsChanged();
}

void LimitedJoint2D::setMotor(JointMotor2D motor) {
    motorSpeed_ = motor.motorSpeed;
    maxMotor_ = motor.maxMotorTorque;
    settingsChanged();
}

void LimitedJoint2D::setUseLimits(bool use) {
    useLimits_ = use;
    settingsChanged();
}

void LimitedJoint2D::setLimits(float lower, float upper) {
    lower_ = lower;
    upper_ = upper;
    settingsChanged();
}

float LimitedJoint2D::lowerLimit() const {
    return std::min(lower_, upper_);
}

float LimitedJoint2D::upperLimit() const {
    return std::max(lower_, upper_);
}

void LimitedJoint2D::settingsChanged() const {
    if (b2Joint* joint = live()) {
        applySettings(*joint);
        wakeBodies();
    }
}

JointLimitState2D LimitedJoint2D::limitState() const {
    if (!useLimits_ || !live())
        return JointLimitState2D::Inactive;
    const float lo = lowerLimit(), hi = upperLimit(), slop = limitSlop();
    // Tested first because the bands around the limits would overlap. With a slop of 2, limits 0
    // and 3 count as equal (3 < 4), while 0 and 90 give LowerLimit up to 2 and UpperLimit from 88.
    if (hi - lo < 2 * slop)
        return JointLimitState2D::EqualLimits;
    const float at = position();
    if (at <= lo + slop)
        return JointLimitState2D::LowerLimit;
    if (at >= hi - slop)
        return JointLimitState2D::UpperLimit;
    return JointLimitState2D::Inactive;
}

} // namespace engine
