/*
 * Runs a jump as two phases, isStartJump on the way out and isStartDown on the way back, which are
 * never both true. onPointerDown starts the first phase, and update measures the platform's
 * distance from startPosPlatform to switch phases. The platform is the body connected to the
 * slider joint, not this object, so without a joint or a connected body no jump starts.
 */
#include "objects/gadgets/ClassJumpPlatform.h"

#include "core/ClassSound.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"

engine::Rigidbody2D* ClassJumpPlatform::platform() const {
    engine::SliderJoint2D* j = sliderJoints.get();
    return j ? j->connectedBody() : nullptr;
}

void ClassJumpPlatform::setMotorSpeed(float speed) {
    motor.motorSpeed = speed;
    if (engine::SliderJoint2D* j = sliderJoints.get())
        j->setMotor(motor);
}

void ClassJumpPlatform::start() {
    ClassMouseSelectedObjects::start();
    if (engine::SliderJoint2D* j = sliderJoints.get())
        motor = j->motor();
    // Holds the platform still until the first tap, whatever speed the scene gave the motor.
    setMotorSpeed(0);
    if (engine::Rigidbody2D* p = platform())
        startPosPlatform = p->position();
    else
        engine::log::warn("ClassJumpPlatform: no slider joint with a platform on " + textForm());
    if (speedMove == 0)
        engine::log::warn("ClassJumpPlatform: speedMove is 0, taps are ignored on " + textForm());
}

bool ClassJumpPlatform::onPointerDown() {
    if (isStartJump || isStartDown || isPause || isNoForeSelect)
        return false;
    if (speedMove == 0 || !platform())
        return false; // it could never reach its height and come back
    setSelect();
    isStartJump = true;
    aa = 0;
    setMotorSpeed(speedMove);
    if (!jump.empty())
        ClassSound::Play(jump, 1.3f, false);
    return true;
}

bool ClassJumpPlatform::onPointerUp() {
    // Ends only the selection; the jump goes on, since update follows the phase flags.
    if (isSelected)
        setUnselect();
    return true;
}

void ClassJumpPlatform::update() {
    ClassMouseSelectedObjects::update();
    engine::Rigidbody2D* p = platform();
    engine::SliderJoint2D* j = sliderJoints.get();
    if (!p || !j)
        return;
    // A straight-line distance has no sign, so the same test works whichever way the slider
    // points.
    float away = (p->position() - startPosPlatform).magnitude();
    if (isStartJump && away >= j->upperTranslation()) {
        isStartJump = false;
        isStartDown = true;
        setMotorSpeed(-speedMove);
    }
    if (isStartDown) {
        setMotorSpeed(aa - speedMove);
        if (speedMove > 0)
            aa += kReturnGain;
        // A small tolerance is needed because a frame rarely finds the platform exactly at its
        // start.
        if (away <= kHomeDistance)
            isStartDown = false;
    }
}

void ClassJumpPlatform::registerType(engine::Registry& registry) {
    registry.add<ClassJumpPlatform>("ClassJumpPlatform")
        .base<ClassMouseSelectedObjects>()
        .field("sliderJoints", &ClassJumpPlatform::sliderJoints)
        .field("speedMove", &ClassJumpPlatform::speedMove)
        .field("jump", &ClassJumpPlatform::jump);
}
