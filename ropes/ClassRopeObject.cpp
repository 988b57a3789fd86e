/*
 * Carries one anchor through selection and the life of its ropes. Selecting and unselecting are
 * passed to the rope controller, and setCancelRope() does the actual deselecting. A rope calls
 * prepareBeforeCreateRope(), then jointCreatedWithObj(), and finally prepareBeforeBreakRope() on
 * its ends. Two flags carry the state between these calls: isHasRope keeps the suction cup from
 * being hidden, and isMoveByRope lets update() cap the speed.
 */
#include "ropes/ClassRopeObject.h"

#include "core/LevelState.h"
#include "engine/core/Reflection.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassFlash.h"
#include "ropes/ClassRope.h"

LiveList<ClassRopeObject> ClassRopeObject::ArrRopeObjects;

void ClassRopeObject::start() {
    ClassMouseSelectedObjects::start();
    // An anchor closed to ropes looks up neither cup nor flash, so the position getters fall back
    // to its own transform. It still joins ArrRopeObjects below.
    if (!isNoForRope) {
        prisoska = gameObject().findChild("prisoska");
        // Shown here and hidden again below unless isHasRope is set, so the cup's state does not
        // depend on how the scene left it.
        showPrisoska();
        if (engine::GameObject* flashObject = gameObject().findChild("flash")) {
            flash = flashObject->getComponent<ClassFlash>();
            flashObject->setActive(true);
        }
        tryToHidePrisoska();
        if (engine::GameObject* flashObject = gameObject().findChild("flash"))
            flashObject->setActive(false);
    }
    // A body assigned in the scene takes the place of the anchor's own, so the speed cap and the
    // kinematic test in ClassRopeReady act on it.
    if (insertBody)
        body = insertBody;
    ArrRopeObjects.add(this);
}

void ClassRopeObject::update() {
    ClassMouseSelectedObjects::update();
    engine::Rigidbody2D* b = body.get();
    if (!b || !isMoveByRope || limitVelocityRopeMove <= 0)
        return;
    engine::Vec2 v = b->velocity();
    float speed = v.magnitude();
    // Scaling both components keeps the direction: velocity (6, 8) has speed 10, and a limit of 4
    // gives the factor 0.4 and (2.4, 3.2). The limit is above zero here, so the divisor is too.
    if (speed > limitVelocityRopeMove)
        b->setVelocity(v * (limitVelocityRopeMove / speed));
}

void ClassRopeObject::destroy() {
    ArrRopeObjects.remove(this);
    ClassMouseSelectedObjects::destroy();
}

engine::Vec2 ClassRopeObject::getPosForRope() const {
    if (const engine::GameObject* cup = prisoska.get())
        return cup->transform().position();
    return transform().position();
}

// Without a suction cup the joint holds the anchor's own origin (its local zero): the anchor's
// local position is a point of its parent's frame, not of its own.
engine::Vec2 ClassRopeObject::getAncorForJoint() const {
    if (const engine::GameObject* cup = prisoska.get())
        return cup->transform().localPosition();
    return {0, 0};
}

// Differs from getPosForRope() when isPrisoskaCenterForDyrka is off: reach is then measured from
// the anchor itself while ropes still attach at the cup.
engine::Vec2 ClassRopeObject::getPosForDyrka() const {
    const engine::GameObject* cup = prisoska.get();
    if (!cup || !isPrisoskaCenterForDyrka)
        return transform().position();
    return cup->transform().position();
}

bool ClassRopeObject::GetIsHitPoint(engine::Vec2 point) const {
    return isInReactArea(point);
}

bool ClassRopeObject::isJoinedWith(const ClassRopeObject* other) const {
    return other && arrObjectsJoinsWithMe.contains(other);
}

void ClassRopeObject::showPrisoska() {
    if (engine::GameObject* cup = prisoska.get())
        cup->setActive(true);
}

void ClassRopeObject::tryToHidePrisoska() {
    if (engine::GameObject* cup = prisoska.get(); cup && !isHasRope)
        cup->setActive(false);
}

// Acts only on a change, so repeating the same value does not restart the flash. The new state is
// stored before the flash is looked up, which keeps it right for anchors that have none.
void ClassRopeObject::setAvailableToBeSecond(bool isEnterInDyrka) {
    if (isEnterInDyrka == isAvailableToBeSecond || isNoForRope)
        return;
    isAvailableToBeSecond = isEnterInDyrka;
    ClassFlash* f = flash.get();
    if (!f)
        return;
    if (isEnterInDyrka) {
        // start() leaves the flash object inactive, so it has to be switched on before flashing.
        f->gameObject().setActive(true);
        f->startFlash();
    } else {
        f->stopFlash();
    }
}

void ClassRopeObject::SetAvailableToBeSecondAll(bool value) {
    for (ClassRopeObject* anchor : ArrRopeObjects.items())
        anchor->setAvailableToBeSecond(value);
}

// The flag allows one watching routine at a time; while it is set, calls from other ropes are
// ignored. The rope's potencialSecondObject must already be this anchor, or the routine ends at
// its first check.
void ClassRopeObject::someRopeLookingToMe(ClassRope* rope) {
    if (isLookingOnRopeWhatLookingOnMe)
        return;
    isLookingOnRopeWhatLookingOnMe = true;
    ropeLookingOnMe = rope;
    setLight();
    startRoutine(waitRopeLookingOnMe());
}

engine::Routine ClassRopeObject::waitRopeLookingOnMe() {
    for (;;) {
        // Read again after each wait, because the rope may be gone or may aim at another anchor by
        // the next frame.
        ClassRope* rope = ropeLookingOnMe.get();
        if (!rope || rope->potencialSecondObject.get() != this)
            break;
        co_await engine::endOfFrame();
    }
    setUnlight();
    isLookingOnRopeWhatLookingOnMe = false;
    ropeLookingOnMe = nullptr;
}

// isHasRope is raised before any partner is listed, so a setCancelRope() that follows leaves the
// cup visible. The speed cap applies from here until the joint is made.
void ClassRopeObject::prepareBeforeCreateRope() {
    isHasRope = true;
    isMoveByRope = true;
    showPrisoska();
}

void ClassRopeObject::jointCreatedWithObj(ClassRopeObject* jointObjWithMe, ClassRope* rope) {
    arrObjectsJoinsWithMe.add(jointObjWithMe);
    arrRopes.add(rope);
    isMoveByRope = false;
}

void ClassRopeObject::prepareBeforeBreakRope(ClassRopeObject* jointObjWithMe, ClassRope* rope) {
    if (jointObjWithMe)
        arrObjectsJoinsWithMe.remove(jointObjWithMe);
    if (rope)
        arrRopes.remove(rope);
    // Worked out from the partners that remain: with two partners, breaking one rope leaves it
    // true and the cup stays. It must be set before tryToHidePrisoska(), which reads it.
    isHasRope = !arrObjectsJoinsWithMe.empty();
    isMoveByRope = false;
    tryToHidePrisoska();
}

void ClassRopeObject::setSelect() {
    if (isNoForRope || LevelState::IsGamePlayPause)
        return;
    ClassMouseSelectedObjects::setSelect();
    showPrisoska();
    if (ClassControlRopes* control = ClassControlRopes::ControlRopes.get())
        control->pressOnRopeObject(this);
}

// Only informs the controller; the base class's deselection is left to setCancelRope().
void ClassRopeObject::setUnselect() {
    if (ClassControlRopes* control = ClassControlRopes::ControlRopes.get())
        control->ropeObjectUnselect(this);
}

void ClassRopeObject::setCancelRope() {
    if (isNoForRope)
        return;
    // Calls the base version by name, because this class's own setUnselect() would go back to the
    // controller instead of deselecting.
    ClassMouseSelectedObjects::setUnselect();
    setAvailableToBeSecond(false);
    tryToHidePrisoska();
}

void ClassRopeObject::registerType(engine::Registry& registry) {
    registry.add<ClassRopeObject>("ClassRopeObject")
        .base<ClassMouseSelectedObjects>()
        .field("isHasRope", &ClassRopeObject::isHasRope)
        .field("isNoForRope", &ClassRopeObject::isNoForRope)
        .field("isPrisoskaCenterForDyrka", &ClassRopeObject::isPrisoskaCenterForDyrka)
        .field("k_HalfDistToMe", &ClassRopeObject::k_HalfDistToMe)
        .field("limitVelocityRopeMove", &ClassRopeObject::limitVelocityRopeMove)
        .field("isNoJointRopeWithIsNo", &ClassRopeObject::isNoJointRopeWithIsNo)
        .field("insertBody", &ClassRopeObject::insertBody)
        .method("showPrisoska", &ClassRopeObject::showPrisoska)
        .method("tryToHidePrisoska", &ClassRopeObject::tryToHidePrisoska)
        .method("prepareBeforeCreateRope", &ClassRopeObject::prepareBeforeCreateRope)
        .method("setCancelRope", &ClassRopeObject::setCancelRope);
}
