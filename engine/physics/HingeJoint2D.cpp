/*
 * Maps the limited-joint settings onto a Box2D revolute joint, converting degrees to radians on
 * the way in and back on the way out. createJoint gives a new joint the settings and applySettings
 * gives them to a live one, so a setting added to one belongs in the other too. Angles count from
 * the pose at creation, which tieToFrame stores as the reference angle.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/core/Reflection.h"
#include "engine/physics/JointFrame.h"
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

b2Joint* HingeJoint2D::createJoint(b2World& world, const Frame& f) {
    b2RevoluteJointDef def;
    tieToFrame(def, f);
    def.enableLimit = useLimits_;
    // The sorted limits are used because Box2D requires lower <= upper: fields of 30 and -10 give
    // a range of -10 to 30 degrees.
    def.lowerAngle = lowerLimit() * kDeg2Rad;
    def.upperAngle = upperLimit() * kDeg2Rad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_ * kDeg2Rad;
    def.maxMotorTorque = maxMotor_;
    return world.CreateJoint(&def);
}

void HingeJoint2D::applySettings(b2Joint& joint) const {
    auto& j = static_cast<b2RevoluteJoint&>(joint);
    j.EnableMotor(useMotor_);
    j.SetMotorSpeed(motorSpeed_ * kDeg2Rad);
    j.SetMaxMotorTorque(maxMotor_);
    j.EnableLimit(useLimits_);
    j.SetLimits(lowerLimit() * kDeg2Rad, upperLimit() * kDeg2Rad);
}

float HingeJoint2D::limitSlop() const {
    return b2_angularSlop * kRad2Deg;
}

float HingeJoint2D::jointAngle() const {
    // live() applies pending work first; without a joint the angle reads 0, the same as a joint
    // still in its creation pose.
    auto* j = static_cast<b2RevoluteJoint*>(live());
    return j ? j->GetJointAngle() * kRad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(live());
    return j ? j->GetJointSpeed() * kRad2Deg : 0.0f;
}

} // namespace engine
