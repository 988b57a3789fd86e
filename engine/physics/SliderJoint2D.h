#pragma once
// Lets the own body slide along an axis relative to the connected body (or the world), with
// optional translation limits and a motor. The axis is `angle` degrees from the own object's
// x axis. Translation and speed are those of the own body relative to the connected one;
// a positive motor speed drives it along the axis. Motor and limits are LimitedJoint2D's:
// motorSpeed in m/s, maxMotorTorque is the motor's largest force (N), limits in metres.

#include "engine/physics/LimitedJoint2D.h"

namespace engine {

class SliderJoint2D : public LimitedJoint2D {
public:
    static void registerType(Registry& registry);

    float angle() const { return angle_; }
    void setAngle(float degrees);
    float lowerTranslation() const { return lower_; }
    float upperTranslation() const { return upper_; }

    float jointTranslation() const;
    float jointSpeed() const;

protected:
    b2Joint* createJoint(b2World& world, const Frame& frame) override;
    void applySettings(b2Joint& joint) const override;
    float position() const override { return jointTranslation(); }
    float limitSlop() const override;

private:
    float angle_ = 0;
};

} // namespace engine
