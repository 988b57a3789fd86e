/*
 * Runs two pointer gestures, drawing a rope between anchors and cutting ropes with a swipe, and
 * keeps them apart. pressOnRopeObject opens a drawing, holding the anchor in firstSelectedObject
 * and the one-ended rope in cutObjRope; a second anchor completes that rope, a cancel breaks it,
 * and both go through ropeOver, which resets the shared state. For cutting, update hands the
 * stretch between the last pointer position and the present one to testCutRope, but not during a
 * hold in which an anchor was pressed.
 */
#include "ropes/ClassControlRopes.h"

#include "core/ClassMath.h"
#include "core/LevelState.h"
#include "core/bodies/ClassMouseSelectedObjects.h"
#include "core/ui/ClassBaseButton.h"
#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "ropes/ClassCutLine.h"
#include "ropes/ClassDyrka.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"

namespace {
constexpr float kCutDistance = 0.12f;  // a swipe this close to a rope cuts it
constexpr float kTrailMinMove = 0.02f; // shorter moves lay no trail piece
// Same values as the initialisers of kToLenghtRope and impulsMove in the header; change them
// together.
constexpr float kDefaultKToLenghtRope = 1;
constexpr float kDefaultImpulsMove = 0.4f;
} // namespace

engine::Ref<ClassControlRopes> ClassControlRopes::ControlRopes;

float ClassControlRopes::KToLenghtRope() {
    ClassControlRopes* c = ControlRopes.get();
    return c ? c->kToLenghtRope : kDefaultKToLenghtRope;
}

float ClassControlRopes::ImpulsMove() {
    ClassControlRopes* c = ControlRopes.get();
    return c ? c->impulsMove : kDefaultImpulsMove;
}

void ClassControlRopes::awake() {
    ControlRopes = this;
}

void ClassControlRopes::start() {
    if (const engine::GameObject* tmpl = world().resources().prefab(dyrkaPrefab))
        dyrka = world().instantiate(*tmpl);
    else
        engine::log::warn("ClassControlRopes: no reach circle at " + dyrkaPrefab);
}

void ClassControlRopes::onDestroy() {
    // A controller that awoke later has already taken the slot and must keep it.
    if (ControlRopes.get() == this)
        ControlRopes = nullptr;
}

// Null when the prefab was missing or carries no ClassDyrka; drawing then goes on without a
// circle.
ClassDyrka* ClassControlRopes::reachCircle() const {
    engine::GameObject* d = dyrka.get();
    return d ? d->getComponent<ClassDyrka>() : nullptr;
}

ClassRope* ClassControlRopes::cloneRope(ClassRopeObject& firstObject) {
    const engine::GameObject* tmpl = world().resources().prefab(ropePrefab);
    if (!tmpl) {
        engine::log::warn("ClassControlRopes: no rope template at " + ropePrefab);
        return nullptr;
    }
    engine::Vec2 at = firstObject.getPosForRope();
    engine::GameObject* clone =
        world().instantiate(*tmpl, {at.x, at.y, 0}, 0, &firstObject.gameObject());
    return clone->getComponent<ClassRope>();
}

ClassRope* ClassControlRopes::createRopeWithTwoObject(ClassRopeObject* firstObject,
                                                      ClassRopeObject* secondObject,
                                                      bool isNeedMoveBefore) {
    if (!firstObject || !secondObject)
        return nullptr;
    ClassRope* rope = cloneRope(*firstObject);
    if (rope)
        rope->initWithTwoObject(firstObject, secondObject, isNeedMoveBefore);
    return rope;
}

ClassRope* ClassControlRopes::createRopeWithOneObject(ClassRopeObject* firstObject) {
    if (!firstObject)
        return nullptr;
    ClassRope* rope = cloneRope(*firstObject);
    // Remembered so that the second press or a cancel can find the half-drawn rope.
    cutObjRope = rope;
    if (rope)
        rope->initWithOneObject(firstObject);
    return rope;
}

void ClassControlRopes::pressOnRopeObject(ClassRopeObject* ropeObject) {
    // Blocks cutting until the pointer is released, when update clears it.
    isWasPressOnRopeObject = true;
    engine::log::info("1 ClassControlRopes selectRopeObject");
    if (!firstSelectedObject) {
        firstSelectedObject = ropeObject;
        if (ClassDyrka* circle = reachCircle())
            circle->setRopeObjectForLook(ropeObject);
        createRopeWithOneObject(ropeObject);
        return;
    }
    engine::log::info("2 ClassControlRopes selectRopeObject");
    // Pressing the first anchor again leaves the drawing open. The rope gets its second end before
    // ropeOver, which empties cutObjRope.
    if (ropeObject != firstSelectedObject.get()) {
        if (ClassRope* rope = cutObjRope.get())
            rope->initWithSecond(ropeObject);
        ropeOver(ropeObject);
    }
}

// Ends a drawing either way: secondObj is null on a cancel. It only lets go of cutObjRope, so
// breaking an unfinished rope is left to the caller.
void ClassControlRopes::ropeOver(ClassRopeObject* secondObj) {
    engine::log::info("ClassControlRopes ropeOver 2");
    if (ClassRopeObject* first = firstSelectedObject.get())
        first->setCancelRope();
    firstSelectedObject = nullptr;
    if (secondObj)
        secondObj->setCancelRope();
    if (ClassDyrka* circle = reachCircle())
        circle->stopLookForObject();
    cutObjRope = nullptr;
}

void ClassControlRopes::ropeWithOneObjectCancel() {
    engine::log::info("ClassControlRopes ropeWithOneObjectCancel");
    if (ClassRope* rope = cutObjRope.get())
        rope->setBreak();
    ropeOver(nullptr);
}

void ClassControlRopes::ropeObjectUnselect(ClassRopeObject* ropeObject) {
    engine::log::info("ClassControlRopes ropeObjectUnselect");
    if (ropeObject && ropeObject == firstSelectedObject.get())
        ropeWithOneObjectCancel();
}

void ClassControlRopes::update() {
    if (LevelState::NumLevel <= kLastLevelWithoutCutting ||
        ClassMouseSelectedObjects::IsAnySelected || LevelState::IsGamePlayPause)
        return;
    if (world().input().pointer().held) {
        engine::Vec2 p = world().pointerWorldPosition();
        if (isWasPressOnRopeObject || ClassBaseButton::IsMouseDown)
            return;
        // Must run before lastMousePosition is overwritten, as it cuts along the stretch from
        // there. On the first held frame isMouseWasDown is still false, so only the starting point
        // is recorded.
        testCutRope(p);
        lastMousePosition = {p.x, p.y, 0};
        isMouseWasDown = true;
    } else {
        isMouseWasDown = false;
        isWasPressOnRopeObject = false;
    }
}

void ClassControlRopes::testCutRope(engine::Vec2 mousePosition) {
    if (LevelState::IsGamePlayPause || !isMouseWasDown)
        return;
    engine::Vec2 last = lastMousePosition;
    createCutLine(last, mousePosition);
    for (ClassRope* rope : ClassRope::ArrRopes.items()) {
        // A rope still being drawn has no second end and cannot be cut.
        if (!rope->secondObject || !rope->isLive)
            continue;
        engine::Vec2 s = rope->getStartPoint();
        engine::Vec2 e = rope->getEndPoint();
        // The crossing test catches a swipe that jumps the rope between frames, the distance test
        // one that stops just short. For a rope from (0, 0) to (4, 0), moving from (2, 1) to (2,
        // -1) crosses it; stopping at (2, 0.1) does not, but 0.1 is under 0.12 and cuts too.
        if (ClassMath::GetIsIntersection(s.x, s.y, e.x, e.y, mousePosition.x, mousePosition.y,
                                         last.x, last.y) ||
            ClassMath::GetDistance_Point_to_Segment(mousePosition, s, e) < kCutDistance)
            rope->setBreak();
    }
}

void ClassControlRopes::createCutLine(engine::Vec2 from, engine::Vec2 to) {
    // update moves lastMousePosition on even so, so a slow swipe of 0.01 a frame leaves no trail
    // yet still cuts.
    if (engine::Vec2::distance(from, to) <= kTrailMinMove)
        return;
    const engine::GameObject* tmpl = world().resources().prefab(cutLinePrefab);
    if (!tmpl)
        return;
    engine::GameObject* piece = world().instantiate(*tmpl, {from.x, from.y, 0}, 0, nullptr);
    if (auto* line = piece->getComponent<ClassCutLine>())
        line->init(from, to);
}

void ClassControlRopes::registerType(engine::Registry& registry) {
    registry.add<ClassControlRopes>("ClassControlRopes")
        .field("ropePrefab", &ClassControlRopes::ropePrefab)
        .field("cutLinePrefab", &ClassControlRopes::cutLinePrefab)
        .field("dyrkaPrefab", &ClassControlRopes::dyrkaPrefab)
        .field("kToLenghtRope", &ClassControlRopes::kToLenghtRope)
        .field("impulsMove", &ClassControlRopes::impulsMove)
        .method("ropeWithOneObjectCancel", &ClassControlRopes::ropeWithOneObjectCancel);
}
