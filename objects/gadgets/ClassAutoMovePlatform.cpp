/*
 * Reverses a slider joint's motor when something keeps blocking the platform. onTriggerStay raises
 * isHit for a blocking object, and the next fixedUpdate turns that flag into a count in
 * pauseTestLimit and clears it, so one step without contact sets the count back to 0. The vertical
 * or horizontal mode only picks which arrow children are shown.
 */
#include "objects/gadgets/ClassAutoMovePlatform.h"

#include "core/ClassMyObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "objects/ClassAcorn.h"

void ClassAutoMovePlatform::start() {
    ClassSimpleObject::start();
    // The whole motor is copied so that a later turn changes its speed and writes the other
    // settings back as they were.
    if (engine::SliderJoint2D* j = sliderJoints.get())
        motor = j->motor();
    if (isVerticalCours)
        setVertical();
    else
        setHorizontal();
}

void ClassAutoMovePlatform::showArrows(bool vertical) {
    for (const char* name : {"strelkaUp", "strelkaDown"})
        if (engine::GameObject* a = gameObject().findChild(name))
            a->setActive(vertical);
    for (const char* name : {"strelkaRight", "strelkaLeft"})
        if (engine::GameObject* a = gameObject().findChild(name))
            a->setActive(!vertical);
}

void ClassAutoMovePlatform::setVertical() {
    showArrows(true);
    isVerticalCours = true;
}

void ClassAutoMovePlatform::setHorizontal() {
    showArrows(false);
    isVerticalCours = false;
}

void ClassAutoMovePlatform::fixedUpdate() {
    ClassSimpleObject::fixedUpdate();
    pauseTestLimit = isHit ? pauseTestLimit + 1 : 0;
    isHit = false;
}

void ClassAutoMovePlatform::onTriggerStay(engine::Collider2D& other) {
    if (other.isTrigger())
        return;
    engine::GameObject& object = other.gameObject();
    if (!object.getComponent<ClassMyObject>() || object.getComponent<ClassAcorn>())
        return;
    isHit = true;
    // Contact on step 1 finds the count at 0 and each further step adds one, so step 6 finds 5 > 4
    // and turns. Clearing the count makes the next turn wait for a new run of contacts.
    if (pauseTestLimit > kStepsBeforeTurn) {
        isHit = false;
        pauseTestLimit = 0;
        motor.motorSpeed = -motor.motorSpeed;
        if (engine::SliderJoint2D* j = sliderJoints.get())
            j->setMotor(motor);
    }
}

void ClassAutoMovePlatform::registerType(engine::Registry& registry) {
    registry.add<ClassAutoMovePlatform>("ClassAutoMovePlatform")
        .base<ClassSimpleObject>()
        .field("sliderJoints", &ClassAutoMovePlatform::sliderJoints)
        .field("isVerticalCours", &ClassAutoMovePlatform::isVerticalCours)
        .method("setVertical", &ClassAutoMovePlatform::setVertical)
        .method("setHorizontal", &ClassAutoMovePlatform::setHorizontal);
}
