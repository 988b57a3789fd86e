#pragma once
// A valve: circling the pointer around it drives its hinge's motor at koefMotorSpeed times the
// turn since the last frame, which turns the platform on the hinge; the wheel itself shows the
// platform's turn, geared up.

#include "core/bodies/ClassMouseSelectedObjects.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class HingeJoint2D;
}
class ClassSound;

class ClassRotateVentil : public ClassMouseSelectedObjects {
public:
    static constexpr float kFirstAngle = 9999;
    static constexpr int kFramesBeforeTurning = 2;
    static constexpr float kJumpFactor = 50;
    static constexpr float kWheelGear = 15;
    static constexpr int kStepsPerSound = 8;

    engine::Ref<engine::HingeJoint2D> joint;
    engine::Ref<engine::GameObject> rotatePlatform;
    engine::JointMotor2D motor;
    float oldAngle = kFirstAngle;
    float koefMotorSpeed = 1;
    int pauseSelect = 0;
    engine::Ref<ClassSound> soundOn;
    float oldDelta = 0;
    float eulerAngles = 0;
    int pauseSoundOn = 8;

    void start() override;
    void update() override;
    void destroy() override;
    bool onPointerUp() override;
    void setSelect() override;
    void setUnselect() override;

    static void registerType(engine::Registry& registry);

private:
    void setMotorSpeed(float speed);
};
