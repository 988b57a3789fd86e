#include "objects/gadgets/ClassAutoMovePlatform.h"

#include <algorithm>
#include <cmath>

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

engine::Vec2 ClassAutoMovePlatform::travelDirection() const {
    const engine::SliderJoint2D* j = sliderJoints.get();
    if (!j || motor.motorSpeed == 0)
        return {};
    // The joint's speed is the rail's own relative to the platform, so the platform runs
    // against the axis when the speed is positive.
    const float a = j->angle() * engine::kDeg2Rad;
    engine::Vec2 axis = j->transform().transformDirection({std::cos(a), std::sin(a)});
    return motor.motorSpeed > 0 ? -axis : axis;
}

bool ClassAutoMovePlatform::isAhead(const engine::Collider2D& other) const {
    engine::Bounds2D b = other.bounds();
    for (const engine::Collider2D* c : gameObject().getComponentsInChildren<engine::Collider2D>()) {
        if (!c->isTrigger() || !c->enabled())
            continue;
        // Where the obstacle lies in the sensor, not its centre: a long body reaches in from
        // one side.
        engine::Bounds2D s = c->bounds();
        b.min = {std::max(b.min.x, s.min.x), std::max(b.min.y, s.min.y)};
        b.max = {std::min(b.max.x, s.max.x), std::min(b.max.y, s.max.y)};
        break;
    }
    engine::Vec2 centre = transform().position().xy();
    return (b.center() - centre).dot(travelDirection()) > 0;
}

void ClassAutoMovePlatform::onTriggerStay(engine::Collider2D& other) {
    if (other.isTrigger())
        return;
    engine::GameObject& object = other.gameObject();
    if (!object.getComponent<ClassMyObject>() || object.getComponent<ClassAcorn>())
        return;
    // Only what it runs into turns it. The stop it has just turned at stays in the sensor
    // until the platform has run clear of it, which at a slow speed takes longer than the
    // count to a turn.
    if (!isAhead(other))
        return;
    isHit = true;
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
