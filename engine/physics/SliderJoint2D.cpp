#include "engine/physics/SliderJoint2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/scene/DataLimits.h"

namespace engine {

void SliderJoint2D::registerType(Registry& registry) {
    registry.add<SliderJoint2D>("SliderJoint2D")
        .base<Joint2D>()
        .field("angle", &SliderJoint2D::angle_)
        .range(-limits::kMaxSpeed, limits::kMaxSpeed)
        .field("useMotor", &SliderJoint2D::useMotor_)
        .field("motorSpeed", &SliderJoint2D::motorSpeed_)
        .range(-limits::kMaxSpeed, limits::kMaxSpeed)
        .field("maxMotorForce", &SliderJoint2D::maxMotor_)
        .range(0, limits::kMaxForce)
        .field("useLimits", &SliderJoint2D::useLimits_)
        .field("lowerTranslation", &SliderJoint2D::lower_)
        .range(-limits::kWorldExtent, limits::kWorldExtent)
        .field("upperTranslation", &SliderJoint2D::upper_)
        .range(-limits::kWorldExtent, limits::kWorldExtent);
}

// Box2D's body A is the connected side, body B the own body: its translation and motor then
// read as the own body's motion relative to the connected one.
b2Joint* SliderJoint2D::createJoint(b2World& world, const Frame& f) {
    b2PrismaticJointDef def;
    def.bodyA = f.other;
    def.bodyB = f.own;
    def.localAnchorA = toB2(f.otherAnchor);
    def.localAnchorB = toB2(f.ownAnchor);
    float a = angle_ * kDeg2Rad;
    b2Vec2 axis = f.own->GetWorldVector(b2Vec2(std::cos(a), std::sin(a)));
    def.localAxisA = f.other->GetLocalVector(axis);
    def.localAxisA.Normalize();
    def.referenceAngle = f.own->GetAngle() - f.other->GetAngle();
    def.collideConnected = f.collideConnected;
    def.enableLimit = useLimits_;
    def.lowerTranslation = std::min(lower_, upper_);
    def.upperTranslation = std::max(lower_, upper_);
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_;
    def.maxMotorForce = maxMotor_;
    return world.CreateJoint(&def);
}

void SliderJoint2D::setAngle(float degrees) {
    angle_ = degrees;
    configurationChanged();
}

void SliderJoint2D::setUseMotor(bool use) {
    useMotor_ = use;
    if (auto* j = static_cast<b2PrismaticJoint*>(live())) {
        j->EnableMotor(use);
        wakeBodies();
    }
}

void SliderJoint2D::setMotor(JointMotor2D motor) {
    motorSpeed_ = motor.motorSpeed;
    maxMotor_ = motor.maxMotorTorque;
    if (auto* j = static_cast<b2PrismaticJoint*>(live())) {
        j->SetMotorSpeed(motor.motorSpeed);
        j->SetMaxMotorForce(motor.maxMotorTorque);
        wakeBodies();
    }
}

void SliderJoint2D::setUseLimits(bool use) {
    useLimits_ = use;
    if (auto* j = static_cast<b2PrismaticJoint*>(live())) {
        j->EnableLimit(use);
        wakeBodies();
    }
}

void SliderJoint2D::setLimits(float lower, float upper) {
    lower_ = lower;
    upper_ = upper;
    if (auto* j = static_cast<b2PrismaticJoint*>(live())) {
        j->SetLimits(std::min(lower, upper), std::max(lower, upper));
        wakeBodies();
    }
}

float SliderJoint2D::jointTranslation() const {
    auto* j = static_cast<b2PrismaticJoint*>(live());
    return j ? j->GetJointTranslation() : 0.0f;
}

float SliderJoint2D::jointSpeed() const {
    auto* j = static_cast<b2PrismaticJoint*>(live());
    return j ? j->GetJointSpeed() : 0.0f;
}

JointLimitState2D SliderJoint2D::limitState() const {
    if (!useLimits_ || !live())
        return JointLimitState2D::Inactive;
    float lo = std::min(lower_, upper_), hi = std::max(lower_, upper_);
    if (hi - lo < 2 * b2_linearSlop)
        return JointLimitState2D::EqualLimits;
    float t = jointTranslation();
    if (t <= lo + b2_linearSlop)
        return JointLimitState2D::LowerLimit;
    if (t >= hi - b2_linearSlop)
        return JointLimitState2D::UpperLimit;
    return JointLimitState2D::Inactive;
}

} // namespace engine
