/*
 * Builds a Box2D prismatic joint from the component's stored settings and reads its sliding state
 * back. createJoint fills the definition once from the frame; applySettings writes the motor and
 * limit values, through the same lowerLimit and upperLimit, into a joint that already exists. The
 * axis is not among those values, so a new angle goes through configurationChanged instead.
 */
#include "engine/physics/SliderJoint2D.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/physics/JointFrame.h"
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

b2Joint* SliderJoint2D::createJoint(b2World& world, const Frame& f) {
    b2PrismaticJointDef def;
    tieToFrame(def, f);
    float a = angle_ * kDeg2Rad;
    // The angle is measured in the own body's frame, but localAxisA belongs to the other body's,
    // so the direction passes through world space. With the own body turned 90 degrees and the
    // other unturned, angle 0 gives the axis (0, 1).
    b2Vec2 axis = f.own->GetWorldVector(b2Vec2(std::cos(a), std::sin(a)));
    def.localAxisA = f.other->GetLocalVector(axis);
    def.localAxisA.Normalize();
    def.enableLimit = useLimits_;
    def.lowerTranslation = lowerLimit();
    def.upperTranslation = upperLimit();
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_;
    def.maxMotorForce = maxMotor_;
    return world.CreateJoint(&def);
}

void SliderJoint2D::applySettings(b2Joint& joint) const {
    auto& j = static_cast<b2PrismaticJoint&>(joint);
    j.EnableMotor(useMotor_);
    j.SetMotorSpeed(motorSpeed_);
    j.SetMaxMotorForce(maxMotor_);
    j.EnableLimit(useLimits_);
    j.SetLimits(lowerLimit(), upperLimit());
}

float SliderJoint2D::limitSlop() const {
    return b2_linearSlop;
}

void SliderJoint2D::setAngle(float degrees) {
    angle_ = degrees;
    configurationChanged();
}

float SliderJoint2D::jointTranslation() const {
    // live() can be null, and a slider without a joint reads as zero translation.
    auto* j = static_cast<b2PrismaticJoint*>(live());
    return j ? j->GetJointTranslation() : 0.0f;
}

float SliderJoint2D::jointSpeed() const {
    auto* j = static_cast<b2PrismaticJoint*>(live());
    return j ? j->GetJointSpeed() : 0.0f;
}

} // namespace engine
