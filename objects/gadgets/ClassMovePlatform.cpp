/*
 * Makes a platform follow the pointer by steering a joint's motor instead of setting its position.
 * setSelect lines up the joint's axis and stores where the platform was grabbed, update turns the
 * remaining distance into a motor speed on each frame, and setUnselect stops the motor. Two sounds
 * go with it, one for dragging and one for knocks, each held back by its own state so that it does
 * not repeat constantly.
 */
#include "objects/gadgets/ClassMovePlatform.h"

#include <cmath>

#include "core/ClassSound.h"
#include "core/LevelState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "objects/ClassPlatformLimit.h"

void ClassMovePlatform::start() {
    ClassMouseSelectedObjects::start();
    soundOn = ClassSound::GetSoundByName("Sounds/Level/Objects/mDrag");
    soundCollider = ClassSound::GetSoundByName("Sounds/Level/Objects/mMetalStone");
    if (engine::SliderJoint2D* j = sliderJoints.get()) {
        motor = j->motor();
        // Pin the rail's point on the platform now: turning the axis at a press makes the joint
        // again, and an anchor taken afresh there would move the rail's limits with the platform.
        if (j->autoConfigureConnectedAnchor())
            j->setConnectedAnchor(transform().inverseTransformPoint(
                j->gameObject().transform().transformPoint(j->anchor())));
    }
}

void ClassMovePlatform::destroy() {
    for (ClassSound* s : {soundOn.get(), soundCollider.get()})
        if (s)
            world().destroy(&s->gameObject());
    ClassMouseSelectedObjects::destroy();
}

void ClassMovePlatform::setMotorSpeed(float speed) {
    motor.motorSpeed = speed;
    if (engine::SliderJoint2D* j = sliderJoints.get())
        j->setMotor(motor);
}

void ClassMovePlatform::setSelect() {
    ClassMouseSelectedObjects::setSelect();
    isSoundWas = false;
    float axis = isVerticalCours ? 90.0f : 180.0f;
    // The angle is written only when it differs, since setting it makes the joint again.
    if (engine::SliderJoint2D* j = sliderJoints.get(); j && j->angle() != axis)
        j->setAngle(axis);
    engine::Vec2 at = transform().position();
    deltaMousePos = world().pointerWorldPosition() - at;
}

bool ClassMovePlatform::onPointerUp() {
    if (isSelected)
        setUnselect();
    return true;
}

void ClassMovePlatform::setUnselect() {
    ClassMouseSelectedObjects::setUnselect();
    setMotorSpeed(0);
    isSoundWas = false;
}

void ClassMovePlatform::update() {
    ClassMouseSelectedObjects::update();
    if (!isSelected)
        return;
    // A pause in the middle of a drag has to end it here, or the motor would keep its last speed.
    if (LevelState::IsGamePlayPause) {
        setUnselect();
        return;
    }
    ++pauseSoundCollider;
    // This is where the grabbed point is now, so the platform is pulled until that point, not its
    // centre, is level with the pointer.
    engine::Vec2 target = engine::Vec2(transform().position()) + deltaMousePos;
    engine::Vec2 pointer = world().pointerWorldPosition();
    float c = isVerticalCours ? pointer.y - target.y : pointer.x - target.x;
    float d = c < 0 ? -1.0f : 1.0f;
    if (isVerticalCours)
        d = -d; // above the target (vertical) reads as -1, left of it (horizontal) as -1
    // A pointer 0.5 to the right gives c = 0.5 and speed 5, and one 0.5 above gives -5 in vertical
    // mode. A distance of 20 would give 200 and is cut to 130; below 0.001 the motor stops, which
    // keeps the platform from trembling at its target.
    float e = std::fabs(c) * kSpeedPerUnit;
    if (e < kMinSpeed)
        e = 0;
    if (e > kMaxSpeed)
        e = kMaxSpeed;
    float speed = d * e;
    setMotorSpeed(speed);
    // A stop or a change of direction allows the drag sound again, so it plays once per run, and
    // only when the pointer is more than 0.2 away.
    if (speed == 0 || (speed > 0) != (lastMotorCours > 0))
        isSoundWas = false;
    if (e > kSoundFromSpeed && !isSoundWas) {
        if (ClassSound* s = soundOn.get())
            s->play(0.5f, false, false);
        isSoundWas = true;
    }
    lastMotorCours = speed;
}

void ClassMovePlatform::onCollisionEnter(const engine::Collision2D& collision) {
    ClassMouseSelectedObjects::onCollisionEnter(collision);
    engine::GameObject* other = collision.otherObject;
    if (!other || !collision.otherBody || !collision.otherBody->isKinematic())
        return;
    // The counter grows only in frames of a drag, so a knock sounds after at least 16 such frames
    // since the last one. Hits that stay silent leave the counter alone.
    if (pauseSoundCollider <= kFramesBetweenKnocks)
        return;
    if (auto* limit = other->getComponent<ClassPlatformLimit>())
        if (!limit->isVisible)
            return;
    if (ClassSound* s = soundCollider.get())
        s->play(0.7f, false, false);
    pauseSoundCollider = 0;
}

void ClassMovePlatform::registerType(engine::Registry& registry) {
    registry.add<ClassMovePlatform>("ClassMovePlatform")
        .base<ClassMouseSelectedObjects>()
        .field("sliderJoints", &ClassMovePlatform::sliderJoints)
        .field("isVerticalCours", &ClassMovePlatform::isVerticalCours)
        .method("setVertical", &ClassMovePlatform::setVertical)
        .method("setHorizontal", &ClassMovePlatform::setHorizontal);
}
