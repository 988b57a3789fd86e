// ClassRope, continued: drawing a rope with the pointer and pulling its two ends together
// before the joint is made.

#include "core/ClassMath.h"
#include "core/ClassSound.h"
#include "core/LevelState.h"
#include "core/NotificationCenter.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassDyrka.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"

namespace {
constexpr float kDrawLinksFactor = 3.0f; // a drawing makes links for 3 x the reach radius
constexpr float kHalfDistDivisor = 2.1f; // pulling stops at d0 / 2.1 x k_HalfDistToMe
constexpr int kStepsBeforeGiveUpTest = 20;
constexpr int kMaxPullSteps = 200;
constexpr float kSamePoint = 0.00001f;

bool isNamed(const engine::GameObject& o, const char* name) {
    return o.name() == name;
}
} // namespace

void ClassRope::initWithOneObject(ClassRopeObject* obj) {
    ClassSound::Play("Sounds/Level/Rope/ropeJointOneObj", 1, false);
    // isTwoObjectDefined stays false, so update leaves the rope's angle to lookRopeToMouse until a
    // second end is set.
    firstObject = obj;
    prepareLinkTemplates();
    startRoutine(lookRopeToMouse());
    NotificationCenter::getI().postNotification(INIT_WITH_ONE_OBJECT, this);
}

void ClassRope::initWithSecond(ClassRopeObject* secondObj) {
    engine::log::info("ClassRope initWithSecond");
    secondObject = secondObj;
    // This also ends lookRopeToMouse: it tests the flag on its next step and returns, leaving the
    // rope to the pulling routine.
    isTwoObjectDefined = true;
    showPrisoska(false);
    if (ClassRopeObject* first = firstObject.get())
        first->prepareBeforeCreateRope();
    if (secondObj)
        secondObj->prepareBeforeCreateRope();
    // The colour test reads this field, so it must be set first for the links to take the aimed
    // tint.
    potencialSecondObject = secondObj;
    testChangeLinksColor();
    startRoutine(moveRopeByImpuls());
    NotificationCenter::getI().postNotification(ROPE_STARTED, this);
    NotificationCenter::getI().postNotification(INIT_WITH_TWO_OBJECT, this);
}

void ClassRope::cancelDrawing() {
    // The control gets the cancel when there is one; without it the rope breaks itself.
    if (ClassControlRopes* control = ClassControlRopes::ControlRopes.get())
        control->ropeWithOneObjectCancel();
    else
        setBreak();
}

engine::Routine ClassRope::lookRopeToMouse() {
    endLookingPosition = world().pointerWorldPosition();
    // The whole stock of links is made before the pointer is followed; later steps just show and
    // hide from it.
    createLinks(kDrawLinksFactor * ClassDyrka::RadiusDyrka, false);
    setLinksColor(ColorFree);
    for (;;) {
        if (!isLive || isTwoObjectDefined)
            co_return;
        // Release is tested before the pause, so letting go ends the drawing even while play is
        // paused. The outcome rests on the target found by the last unpaused step: none cancels, a
        // pair that both carry isNoJointRopeWithIsNo cancels too, and any other target is tied.
        if (!world().input().pointer().held) {
            ClassRopeObject* first = firstObject.get();
            ClassRopeObject* aimed = potencialSecondObject.get();
            if (!aimed) {
                // Where the pointer was released changes nothing but the log text.
                engine::log::info(first && first->GetIsHitPoint(endLookingPosition)
                                      ? "отпустили прям на первом объекте"
                                      : "отпустили не на первом объекте");
                cancelDrawing();
                NotificationCenter::getI().postNotification(CANCEL_WITH_ONE_OBJECT, this);
            } else if (first && aimed->isNoJointRopeWithIsNo && first->isNoJointRopeWithIsNo) {
                engine::log::info("1");
                cancelDrawing();
            } else {
                engine::log::info("2");
                showPrisoska(false);
                secondObject = aimed;
                // From here update turns the rope between its two anchors, and this routine ends
                // after handing over to moveRopeByImpuls.
                isTwoObjectDefined = true;
                if (first)
                    first->prepareBeforeCreateRope();
                aimed->prepareBeforeCreateRope();
                if (ClassControlRopes* control = ClassControlRopes::ControlRopes.get())
                    control->ropeOver(aimed);
                soundLinkBegin = ClassSound::Play("Sounds/Level/Rope/arm_begin", 0.25f, false);
                startRoutine(moveRopeByImpuls());
                NotificationCenter::getI().postNotification(ROPE_STARTED, this);
            }
            co_return;
        }
        if (!LevelState::IsGamePlayPause) {
            engine::Vec2 origin = getStartPoint();
            engine::Vec2 pointer = world().pointerWorldPosition();
            endLookingPosition = pointer;
            float d = engine::Vec2::distance(origin, pointer);
            // The free end stays within the reach radius: with a radius of 4 and the pointer 10
            // units away, the end is set on the line at 4 and d becomes 4.
            if (d > ClassDyrka::RadiusDyrka) {
                endLookingPosition =
                    ClassMath::getPointOnSegment(origin, pointer, ClassDyrka::RadiusDyrka);
                d = ClassDyrka::RadiusDyrka;
            }
            // This call comes first because it may move endLookingPosition to an anchor or
            // obstacle and sets potencialSecondObject; the angle, the cup and the tint below all
            // read those results.
            testChangeWidthRope(correctDistWithHitObjects(d));
            rotateRope(origin, endLookingPosition);
            if (engine::GameObject* cup = prisoska.get())
                cup->transform().setPosition({endLookingPosition.x, endLookingPosition.y, 0});
            testChangeLinksColor();
        }
        co_await engine::nextFixedStep();
    }
}

float ClassRope::correctDistWithHitObjects(float startDist) {
    // Cleared on each call, so an anchor stays the target just as long as the line still meets it.
    potencialSecondObject = nullptr;
    engine::PhysicsSystem* physics = world().system<engine::PhysicsSystem>();
    ClassRopeObject* first = firstObject.get();
    if (!physics || !first)
        return startDist;
    engine::Vec2 origin = getStartPoint();
    bool stopped = false;
    // The loop ends at the first hit that counts, so it relies on the hits coming in order from
    // the origin.
    for (const engine::RaycastHit2D& hit : physics->linecastAll(origin, endLookingPosition)) {
        engine::GameObject& o = hit.collider->gameObject();
        if (&o == &first->gameObject())
            continue;
        bool isArea = isNamed(o, "areaMouseReact");
        // Other triggers do not stop a rope; the areaMouseReact ones are kept because they let an
        // anchor be aimed at without hitting its body.
        if (hit.collider->isTrigger() && !isArea)
            continue;
        if (hit.collider->collidesWithStaticOnly())
            continue; // shards fly through everything, a rope too
        if (isArea) {
            engine::GameObject* parent = o.parent();
            ClassRopeObject* a = parent ? parent->getComponent<ClassRopeObject>() : nullptr;
            // A refused area lets the line run on, so the body of an anchor that is not available
            // can still stop the rope further along.
            if (!a || a == first || a->isJoinedWith(first) || !a->isAvailableToBeSecond)
                continue;
            endLookingPosition = a->getPosForRope();
            potencialSecondObject = a;
            a->setLight();
            a->someRopeLookingToMe(this);
            stopped = true;
            break;
        }
        if (isNamed(o, "prisoska"))
            continue;
        if (ClassRopeObject* a = o.getComponent<ClassRopeObject>()) {
            if (a->isJoinedWith(first))
                continue; // a partner is neither target nor obstacle
            // An available anchor draws the end to its rope point; one that is not acts as a wall,
            // and the end stays where the line struck it.
            if (a->isAvailableToBeSecond) {
                endLookingPosition = a->getPosForRope();
                potencialSecondObject = a;
            } else {
                endLookingPosition = hit.point;
            }
            stopped = true;
            break;
        }
        // An object with isVisible off is passed through, while one without a ClassBaseGameObject
        // counts as solid.
        if (auto* g = o.getComponent<ClassBaseGameObject>(); g && !g->isVisible)
            continue;
        endLookingPosition = hit.point;
        stopped = true;
        break;
    }
    // With no stop the distance comes back unchanged; otherwise it is measured again to the moved
    // end.
    return stopped ? engine::Vec2::distance(origin, endLookingPosition) : startDist;
}

engine::Routine ClassRope::moveRopeByImpuls() {
    int i = 0;
    float d0 = getDistToSecondObj();
    float cur = d0;
    ClassRopeObject* second = secondObject.get();
    // A gap of 4.2 and a k_HalfDistToMe of 1 give 4.2 / 2.1 = 2, so pulling goes on while the ends
    // are more than 2 apart.
    halfDistToSecondObj = d0 / kHalfDistDivisor * (second ? second->k_HalfDistToMe : 1.0f);
    auto isKinematic = [](ClassRopeObject* a) {
        engine::Rigidbody2D* b = a ? a->body.get() : nullptr;
        return b && b->isKinematic();
    };
    // Impulses do not move kinematic bodies, so with two of them the pull is skipped and the joint
    // is made at the present distance.
    if (!(isKinematic(firstObject.get()) && isKinematic(second))) {
        while (cur > halfDistToSecondObj) {
            // The routine sleeps between steps, and in that time the rope may break or an anchor
            // may go.
            if (!isLive || !firstObject || !secondObject)
                co_return;
            // Each end is pushed towards the other in the same step, so a free body comes closer
            // even if its partner cannot move.
            moveTeloTo(firstObject.get(), secondObject.get(), getDistToSecondObj());
            cur = getDistToSecondObj();
            moveTeloTo(secondObject.get(), firstObject.get(), cur);
            testChangeWidthRope(getDistToSecondObj());
            // Passes 1 to 21 just count. From pass 22 a gap wider than on the pass before ends the
            // pull, and pass 201 ends it in any case, so ends that are blocked cannot keep the
            // routine running for ever. The joint is then made at whatever distance was reached.
            if (i <= kStepsBeforeGiveUpTest) {
                ++i;
            } else if (lastDist < cur) {
                engine::log::info("!!!!!!!!!!!!!!!!!!!  break n>30 && lastDist<curDist");
                break;
            } else if (++i > kMaxPullSteps) {
                break;
            }
            lastDist = cur;
            co_await engine::nextFixedStep();
        }
    }
    // The loop can end on its distance test straight after a sleep, before its own check of
    // isLive, and a broken rope must not get a joint.
    if (!isLive)
        co_return;
    finishPulling();
}

void ClassRope::stopLinkBeginSound() {
    // The clip is stopped only if it is still playing; the reference is dropped either way.
    if (ClassSound* sound = soundLinkBegin.get())
        if (engine::AudioSource* source = sound->audioSours.get(); source && source->isPlaying())
            sound->stop();
    soundLinkBegin = nullptr;
}

void ClassRope::finishPulling() {
    stopLinkBeginSound();
    // The joint comes before the anchors are told, so it is already in place when they receive the
    // rope.
    createJoint();
    ropeHasCreated();
}

void ClassRope::moveTeloTo(ClassRopeObject* startObj, ClassRopeObject* secondObj, float curDist) {
    if (!startObj || !secondObj)
        return;
    engine::Rigidbody2D* b = startObj->body.get();
    if (!b)
        return;
    engine::Vec2 from = startObj->getPosForRope();
    engine::Vec2 to = secondObj->getPosForRope();
    // A zero vector has no direction to normalise, so coinciding ends get no push.
    engine::Vec2 dir =
        (to - from).magnitude() <= kSamePoint ? engine::Vec2{} : (to - from).normalized();
    // The push acts at the rope point, so a body held away from its centre can turn as well as
    // move.
    b->addForceAtPosition(dir * getForse(curDist, startObj), from, engine::ForceMode2D::Impulse);
}

float ClassRope::getForse(float, ClassRopeObject* objMove) const {
    engine::Rigidbody2D* b = objMove ? objMove->body.get() : nullptr;
    // Scaling by mass gives light and heavy bodies the same change of speed: with ImpulsMove 3, a
    // mass of 2 gets an impulse of 6, and 6 / 2 is 3 again.
    return b ? b->mass() * ClassControlRopes::ImpulsMove() : 0;
}
