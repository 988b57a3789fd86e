/*
 * Turns the pointer's circling into hinge motion and shows the result on the wheel. After a press,
 * update skips two frames, then on each frame takes the pointer's angle around the valve, drives
 * the motor by the change since oldAngle, and sets the wheel from the platform's actual rotation.
 * So the wheel follows the platform, not the pointer, and stands still when the platform is
 * blocked. setUnselect stops both motor and sound.
 */
#include "objects/gadgets/ClassRotateVentil.h"

#include <cmath>

#include "core/ClassSound.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kSoundFromDegrees = 2;
} // namespace

void ClassRotateVentil::start() {
    ClassMouseSelectedObjects::start();
    soundOn = ClassSound::GetSoundByName("Sounds/Level/Objects/mRotate");
    joint = gameObject().getComponent<engine::HingeJoint2D>();
    if (engine::HingeJoint2D* j = joint.get()) {
        if (engine::Rigidbody2D* b = j->connectedBody())
            rotatePlatform = &b->gameObject();
        motor = j->motor();
    }
    setMotorSpeed(0);
    eulerAngles = transform().rotation();
    // With 0 or less, the limit koefMotorSpeed * kJumpFactor in update is not above 0, so no turn
    // would ever pass it.
    if (!(koefMotorSpeed > 0))
        engine::log::warn("ClassRotateVentil: koefMotorSpeed must be above 0, the valve will not "
                          "turn: " +
                          textForm());
}

void ClassRotateVentil::destroy() {
    if (ClassSound* s = soundOn.get())
        world().destroy(&s->gameObject());
    ClassMouseSelectedObjects::destroy();
}

void ClassRotateVentil::setMotorSpeed(float speed) {
    motor.motorSpeed = speed;
    if (engine::HingeJoint2D* j = joint.get())
        j->setMotor(motor);
}

void ClassRotateVentil::setSelect() {
    ClassMouseSelectedObjects::setSelect();
    pauseSelect = 0;
    if (engine::GameObject* p = rotatePlatform.get())
        if (auto* b = p->getComponent<engine::Rigidbody2D>())
            b->setBodyType(engine::RigidbodyType2D::Dynamic);
}

bool ClassRotateVentil::onPointerUp() {
    if (isSelected)
        setUnselect();
    return true;
}

void ClassRotateVentil::setUnselect() {
    ClassMouseSelectedObjects::setUnselect();
    setMotorSpeed(0);
    if (ClassSound* s = soundOn.get())
        s->stop();
}

void ClassRotateVentil::update() {
    ClassMouseSelectedObjects::update();
    if (!isSelected)
        return;
    if (++pauseSelect <= kFramesBeforeTurning)
        return;
    engine::Vec2 d = world().pointerWorldPosition() - engine::Vec2(transform().position());
    float angle = std::atan2(d.y, d.x) * kRadToDeg;
    float diff = angle - oldAngle;
    // The engine's hinge speed is the valve's own turn relative to the platform; the valve
    // drives the platform, so the platform turns the way the pointer circles.
    if (std::fabs(diff) < koefMotorSpeed * kJumpFactor)
        setMotorSpeed(-diff * koefMotorSpeed);
    if (diff != 0 && oldAngle != kFirstAngle && std::fabs(diff) < koefMotorSpeed * kJumpFactor) {
        float platformAngle = 0;
        if (engine::GameObject* p = rotatePlatform.get())
            platformAngle = p->transform().rotation();
        // At koefMotorSpeed 1, a platform turned by 2 degrees shows as 30 on the wheel.
        float wheel = koefMotorSpeed * platformAngle * kWheelGear;
        transform().setRotation(wheel);
        if (std::fabs(wheel - eulerAngles) > kSoundFromDegrees && diff != oldDelta) {
            // pauseSoundOn starts at 8, so the first counted frame plays the sound at once; after
            // that it takes nine more.
            if (++pauseSoundOn > kStepsPerSound) {
                if (ClassSound* s = soundOn.get())
                    s->play(0.5f, false, false);
                pauseSoundOn = 0;
            }
            oldDelta = diff;
        }
        eulerAngles = wheel;
    }
    oldAngle = angle;
}

void ClassRotateVentil::registerType(engine::Registry& registry) {
    registry.add<ClassRotateVentil>("ClassRotateVentil")
        .base<ClassMouseSelectedObjects>()
        .field("koefMotorSpeed", &ClassRotateVentil::koefMotorSpeed);
}
