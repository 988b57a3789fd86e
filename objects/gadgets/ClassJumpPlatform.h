#pragma once
// A jump platform: a tap fires the platform out along its slider at speedMove until it is the
// joint's upper limit away from its start, then the motor brings it back, ever faster, until it
// is home again. Taps during a jump or a return do nothing.

#include <string>

#include "core/bodies/ClassMouseSelectedObjects.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Rigidbody2D;
class SliderJoint2D;
} // namespace engine

class ClassJumpPlatform : public ClassMouseSelectedObjects {
public:
    static constexpr float kReturnGain = 0.6f;
    static constexpr float kHomeDistance = 0.05f;

    engine::Ref<engine::SliderJoint2D> sliderJoints;
    engine::JointMotor2D motor;
    float speedMove = 0;
    bool isStartJump = false;
    bool isStartDown = false;
    engine::Vec2 startPosPlatform;
    std::string jump; // the launch sound
    float aa = 0;

    void start() override;
    void update() override;
    bool onPointerDown() override;
    bool onPointerUp() override;

    static void registerType(engine::Registry& registry);

private:
    engine::Rigidbody2D* platform() const;
    void setMotorSpeed(float speed);
};
