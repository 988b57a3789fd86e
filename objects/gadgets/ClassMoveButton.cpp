/*
 * Flips a slider joint's motor on each selection. start moves the scene's motor speed into
 * speedMove and stops the motor, so the bolt rests until setSelect drives it. Releasing the
 * pointer ends the selection but leaves the motor running.
 */
#include "objects/gadgets/ClassMoveButton.h"

#include "core/ClassSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/SliderJoint2D.h"

void ClassMoveButton::start() {
    ClassMouseSelectedObjects::start();
    soundOn = ClassSound::GetSoundByName("Sounds/Level/Objects/zadvizhka");
    if (engine::SliderJoint2D* j = sliderJoints.get()) {
        motor = j->motor();
        speedMove = motor.motorSpeed;
        motor.motorSpeed = 0;
        j->setMotor(motor);
    }
}

void ClassMoveButton::destroy() {
    if (ClassSound* s = soundOn.get())
        world().destroy(&s->gameObject());
    ClassMouseSelectedObjects::destroy();
}

void ClassMoveButton::setSelect() {
    ClassMouseSelectedObjects::setSelect();
    motor.motorSpeed = speedMove * static_cast<float>(cours);
    if (engine::SliderJoint2D* j = sliderJoints.get())
        j->setMotor(motor);
    // Flipped after use, so cours holds the direction of the next tap: with speedMove 3 and cours
    // 1 the taps give 3, -3, 3. A scene value of -1 makes the first tap go the other way.
    cours = -cours;
    if (ClassSound* s = soundOn.get())
        s->play(1, false, false);
}

bool ClassMoveButton::onPointerUp() {
    if (isSelected)
        setUnselect();
    return true;
}

void ClassMoveButton::registerType(engine::Registry& registry) {
    registry.add<ClassMoveButton>("ClassMoveButton")
        .base<ClassMouseSelectedObjects>()
        .field("sliderJoints", &ClassMoveButton::sliderJoints)
        .field("cours", &ClassMoveButton::cours);
}
