#include "engine/physics/HingeJoint2D.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/scene/DataLimits.h"

namespace engine {

void HingeJoint2D::registerType(Registry& registry) {
    registry.add<HingeJoint2D>("HingeJoint2D")
        .base<Joint2D>()
        .field("useMotor", &HingeJoint2D::useMotor_)
        .field("motorSpeed", &HingeJoint2D::motorSpeed_)
        .range(-limits::kMaxSpeed, limits::kMaxSpeed)
        .field("maxMotorTorque", &HingeJoint2D::maxMotor_)
        .range(0, limits::kMaxForce)
        .field("useLimits", &HingeJoint2D::useLimits_)
        .field("lowerAngle", &HingeJoint2D::lower_)
        .range(-limits::kMaxSpeed, limits::kMaxSpeed)
        .field("upperAngle", &HingeJoint2D::upper_)
        .range(-limits::kMaxSpeed, limits::kMaxSpeed);
}

// Box2D's body A is the connected side, body B the own body: the joint angle is then the own
// body's rotation relative to the connected one.
b2Joint* HingeJoint2D::createJoint(b2World& world, const Frame& f) {
    b2RevoluteJointDef def;
    def.bodyA = f.other;
    def.bodyB = f.own;
    def.localAnchorA = toB2(f.otherAnchor);
    def.localAnchorB = toB2(f.ownAnchor);
    def.referenceAngle = f.own->GetAngle() - f.other->GetAngle();
    def.collideConnected = f.collideConnected;
    def.enableLimit = useLimits_;
    def.lowerAngle = std::min(lower_, upper_) * kDeg2Rad;
    def.upperAngle = std::max(lower_, upper_) * kDeg2Rad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_ * kDeg2Rad;
    def.maxMotorTorque = maxMotor_;
    return world.CreateJoint(&def);
}

void HingeJoint2D::setUseMotor(bool use) {
    useMotor_ = use;
    if (auto* j = static_cast<b2RevoluteJoint*>(live())) {
        j->EnableMotor(use);
        wakeBodies();
    }
}

void HingeJoint2D::setMotor(JointMotor2D motor) {
    motorSpeed_ = motor.motorSpeed;
    maxMotor_ = motor.maxMotorTorque;
    if (auto* j = static_cast<b2RevoluteJoint*>(live())) {
        j->SetMotorSpeed(motor.motorSpeed * kDeg2Rad);
        j->SetMaxMotorTorque(motor.maxMotorTorque);
        wakeBodies();
    }
}

void HingeJoint2D::setUseLimits(bool use) {
    useLimits_ = use;
    if (auto* j = static_cast<b2RevoluteJoint*>(live())) {
        j->EnableLimit(use);
        wakeBodies();
    }
}

void HingeJoint2D::setLimits(float lowerDegrees, float upperDegrees) {
    lower_ = lowerDegrees;
    upper_ = upperDegrees;
    if (auto* j = static_cast<b2RevoluteJoint*>(live())) {
        j->SetLimits(std::min(lower_, upper_) * kDeg2Rad, std::max(lower_, upper_) * kDeg2Rad);
        wakeBodies();
    }
}

float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(live());
    return j ? j->GetJointAngle() * kRad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(live());
    return j ? j->GetJointSpeed() * kRad2Deg : 0.0f;
}

JointLimitState2D HingeJoint2D::limitState() const {
    if (!useLimits_ || !live())
        return JointLimitState2D::Inactive;
    float lo = std::min(lower_, upper_), hi = std::max(lower_, upper_);
    constexpr float slop = b2_angularSlop * kRad2Deg;
    if (hi - lo < 2 * slop)
        return JointLimitState2D::EqualLimits;
    float a = jointAngle();
    if (a <= lo + slop)
        return JointLimitState2D::LowerLimit;
    if (a >= hi - slop)
        return JointLimitState2D::UpperLimit;
    return JointLimitState2D::Inactive;
}

} // namespace engine
