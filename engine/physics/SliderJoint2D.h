#pragma once
// Lets the own body slide along an axis relative to the connected body (or the world), with
// optional translation limits and a motor. The axis is `angle` degrees from the own object's
// x axis. Translation and speed are those of the own body relative to the connected one;
// a positive motor speed drives it along the axis.

#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class SliderJoint2D : public Joint2D {
public:
    static void registerType(Registry& registry);

    float angle() const { return angle_; }
    void setAngle(float degrees);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool use);
    // motorSpeed in m/s; maxMotorTorque is the motor's largest force (N).
    JointMotor2D motor() const { return {motorSpeed_, maxMotor_}; }
    void setMotor(JointMotor2D motor);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool use);
    float lowerTranslation() const { return lower_; }
    float upperTranslation() const { return upper_; }
    void setLimits(float lower, float upper);

    float jointTranslation() const;
    float jointSpeed() const;
    JointLimitState2D limitState() const;

protected:
    b2Joint* createJoint(b2World& world, const Frame& frame) override;

private:
    float angle_ = 0;
    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotor_ = 10000;
    bool useLimits_ = false;
    float lower_ = 0;
    float upper_ = 0;
};

} // namespace engine
