#pragma once
// A platform the player drags along its rail. The rail's slider joint (on the rail, connected to
// the platform) is driven by its motor at ten times the pointer's distance along the axis,
// at most 130; the joint's limits keep the platform on the rail.

#include "core/bodies/ClassMouseSelectedObjects.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class SliderJoint2D;
}
class ClassSound;

class ClassMovePlatform : public ClassMouseSelectedObjects {
public:
    static constexpr float kSpeedPerUnit = 10;
    static constexpr float kMaxSpeed = 130;
    static constexpr float kMinSpeed = 0.01f;
    static constexpr float kSoundFromSpeed = 2;
    static constexpr int kFramesBetweenKnocks = 15;

    engine::Ref<engine::SliderJoint2D> sliderJoints;
    engine::JointMotor2D motor;
    engine::Vec2 deltaMousePos;
    bool isVerticalCours = false;
    engine::Ref<ClassSound> soundOn;
    engine::Ref<ClassSound> soundCollider;
    bool isSoundWas = false;
    int pauseSoundCollider = 0;
    float lastMotorCours = 0;

    void start() override;
    void update() override;
    void destroy() override;
    bool onPointerUp() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void setSelect() override;
    void setUnselect() override;

    void setVertical() { isVerticalCours = true; }
    void setHorizontal() { isVerticalCours = false; }

    static void registerType(engine::Registry& registry);

private:
    void setMotorSpeed(float speed);
};
