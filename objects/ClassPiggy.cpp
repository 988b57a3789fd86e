/*
 * Runs a piggy's reactions to its surroundings: each physics step it takes acorns in reach, may
 * start the ispug animation and caps its speed. Touching an object tagged TAG_SHIP fixes the piggy
 * to it and leads to death a step later, while falling off the screen freezes it and leads there
 * at once. Both ways end in startDie(), whose flag isDieStart then holds back the step's work and
 * the eating and ispug animations. ArrClassPiggy lets the static methods reach all listed piggies.
 */
#include "objects/ClassPiggy.h"

#include "core/ClassSound.h"
#include "core/LevelState.h"
#include "core/NotificationCenter.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/ClassAcorn.h"

namespace {
constexpr float kAngularDragWithRope = 2;
constexpr float kKrikVolume = 0.35f;
} // namespace

LiveList<ClassPiggy> ClassPiggy::ArrClassPiggy;

void ClassPiggy::start() {
    ClassPiggyAnimation::start();
    ArrClassPiggy.add(this);
    if (isPutToSleepFirst) {
        if (engine::Rigidbody2D* b = body.get())
            b->sleep();
        // The sleep is repeated after the next physics step, in case that step wakes the body.
        startRoutine(waitSleepAgain());
    }
}

engine::Routine ClassPiggy::waitSleepAgain() {
    co_await engine::nextFixedStep();
    if (engine::Rigidbody2D* b = body.get())
        b->sleep();
}

void ClassPiggy::destroy() {
    // Once off the list, the piggy is no longer reached by StartAllRadost() and SetUzhasAll().
    ArrClassPiggy.remove(this);
    ClassPiggyAnimation::destroy();
}

void ClassPiggy::fixedUpdate() {
    ClassPiggyAnimation::fixedUpdate();
    if (isDieStart)
        return;
    if (!LevelState::IsGamePlayPause)
        takeAcornsNear();
    if (testAnimIspugStart()) {
        playAnim(ispug);
        // Keeps testAnimIspugStart() false on the next steps, so that the animation is not
        // restarted at each one.
        isAnimIspugNow = true;
    }
    engine::Rigidbody2D* b = body.get();
    // Scales the velocity down and keeps its direction: with a limit of 10, (12, 16) has speed 20
    // and becomes (6, 8). A limit of 0 or less means no cap, so s is above zero wherever it
    // divides.
    if (b && limitVelocity > 0) {
        const engine::Vec2 v = b->velocity();
        const float s = v.magnitude();
        if (s > limitVelocity)
            b->setVelocity({v.x / s * limitVelocity, v.y / s * limitVelocity});
    }
}

void ClassPiggy::takeAcornsNear() {
    const engine::Vec3 me = gameObject().transform().position();
    const auto* myShape = gameObject().getComponent<engine::CircleCollider2D>();
    for (ClassAcorn* acorn : ClassAcorn::ArrAcorns.items()) {
        if (acorn->isFlying)
            continue;
        const engine::Vec3 at = acorn->gameObject().transform().position();
        bool near = engine::Vec2::distance({me.x, me.y}, {at.x, at.y}) < kTakeDistance;
        // A physical acorn cannot come that close: the piggy's body keeps it out. It is taken
        // when it touches the piggy.
        const auto* its = acorn->gameObject().getComponent<engine::CircleCollider2D>();
        if (!near && acorn->isPhysic && myShape && its && myShape->enabled() && its->enabled()) {
            // Radii are in local units, so each is multiplied by its own object's x scale: 0.5 at
            // scale 1 and 0.25 at scale 2 touch at 1.0 plus the margin.
            const float touch = myShape->radius() * gameObject().transform().lossyScale().x +
                                its->radius() * acorn->gameObject().transform().lossyScale().x +
                                kTouchMargin;
            near = engine::Vec2::distance(myShape->worldCenter(), its->worldCenter()) < touch;
        }
        if (near)
            acorn->setSelected(this);
    }
}

// True only above the speed threshold, and never over eating, radost or uzhas, which must not be
// cut short by it.
bool ClassPiggy::testAnimIspugStart() const {
    if (!isAlowAnimIspug || isAnimIspugNow || nameAnimPlaing == eating ||
        nameAnimPlaing == radost || isDieStart || nameAnimPlaing == uzhas)
        return false;
    const engine::Rigidbody2D* b = body.get();
    return b && b->velocity().magnitude() > minSpeedForIspug;
}

void ClassPiggy::testAnimIspugOver() {
    const bool again = testAnimIspugStart();
    if (nameAnimPlaing == eating || nameAnimPlaing == radost || nameAnimPlaing == uzhas ||
        isDieStart)
        return;
    playAnim(again ? ispugGo : ispugOver);
    isAnimIspugNow = true;
}

void ClassPiggy::setAcornNear(ClassAcorn*) {
    // A dying piggy, or one in uzhas, does not turn to eating.
    if (isDieStart || nameAnimPlaing == uzhas)
        return;
    timerAnimEating = 0;
    playAnim(eating);
}

void ClassPiggy::setSelect() {
    ClassPiggyAnimation::setSelect();
    NotificationCenter::getI().postNotification(PIGGY_SELECTED, this);
}

void ClassPiggy::prepareBeforeCreateRope() {
    ClassPiggyAnimation::prepareBeforeCreateRope();
    if (engine::Rigidbody2D* b = body.get()) {
        // Remembered here and put back in prepareBeforeBreakRope(), so a rope has to be created
        // before one is broken.
        angularDragBeforeJoint = b->angularDrag();
        b->setAngularDrag(kAngularDragWithRope);
    }
    if (isNeedAnimLookUpIfRopeCreated) {
        playAnim(lookUp);
        isNeedAnimLookUpIfRopeCreated = false;
    }
}

void ClassPiggy::prepareBeforeBreakRope(ClassRopeObject* jointObjWithMe, ClassRope* rope) {
    ClassPiggyAnimation::prepareBeforeBreakRope(jointObjWithMe, rope);
    if (engine::Rigidbody2D* b = body.get())
        b->setAngularDrag(angularDragBeforeJoint);
}

// Unlike a deadly touch, this adds no joint and plays no bol: the body stops, the sound starts and
// the death is posted within the same call.
bool ClassPiggy::testOutScreen() {
    if (!ClassBaseGameObject::testOutScreen())
        return false;
    isLive = true; // a piggy that fell out stays, frozen where it is
    setKinematic();
    startAnimKrik();
    startDie();
    return true;
}

void ClassPiggy::onCollisionEnter(const engine::Collision2D& collision) {
    ClassPiggyAnimation::onCollisionEnter(collision);
    onFirstContact(collision);
}

void ClassPiggy::onFirstContact(const engine::Collision2D& collision) {
    if (!isOnShip && collision.otherObject && collision.otherObject->compareTag(TAG_SHIP))
        startDieFromKolls(&collision);
}

void ClassPiggy::startDieFromKolls(const engine::Collision2D* collision) {
    if (isOnShip)
        return;
    // Set before the rest, so that several contacts in one step add one joint and start one
    // waitBol().
    isOnShip = true;
    if (collision) {
        auto* joint = gameObject().addComponent<engine::FixedJoint2D>();
        engine::Rigidbody2D* other =
            collision->otherObject ? collision->otherObject->getComponent<engine::Rigidbody2D>()
                                   : nullptr;
        joint->setConnectedBody(other);
        NotificationCenter::getI().postNotification(EVENT_COLLIDE_KOLUCH, this);
    } else {
        // With no contact there is nothing to be fixed to: the piggy freezes in place, and
        // EVENT_COLLIDE_KOLUCH is not posted.
        setKinematic();
    }
    startRoutine(waitBol());
}

engine::Routine ClassPiggy::waitBol() {
    // One physics step after the touch. A contact is reported inside a step, before that
    // step's routines resume, so the step counter tells how far to wait.
    const engine::Time& time = world().time();
    // Touched inside a step with the counter at 100, the target is 102; called between steps, it
    // is 101.
    const uint64_t target = time.fixedStepCount + (time.inFixedStep ? 2 : 1);
    while (world().time().fixedStepCount < target)
        co_await engine::nextFixedStep();
    playAnim(bol);
    startDie();
}

void ClassPiggy::startDie() {
    // Set before the post, so that receivers already find the piggy dying.
    isDieStart = true;
    NotificationCenter::getI().postNotification(PIGGY_DIED, this);
}

void ClassPiggy::setKinematic() {
    if (engine::Rigidbody2D* b = body.get()) {
        // Speeds are cleared because a kinematic body, though free of gravity, would keep moving
        // with them.
        b->setVelocity({0, 0});
        b->setAngularVelocity(0);
        b->setBodyType(engine::RigidbodyType2D::Kinematic);
    }
}

void ClassPiggy::stopEating() {
    stopAnim();
}

void ClassPiggy::animUzhasOver() {
    playAnim(uzhasGo);
    // The checks for eating and ispug compare with uzhas alone; under the name uzhasGo those
    // animations could replace this one.
    nameAnimPlaing = uzhas; // still horrified
}

void ClassPiggy::animBolOver() {
    playAnim(krik);
}

// Stays silent when there is no sound name, no audio source or no clip found.
void ClassPiggy::startAnimKrik() {
    engine::AudioSource* source = audioSours.get();
    if (soundBol.empty() || !source)
        return;
    if (ClassSound::Clip clip = ClassSound::GetAudioclipByName(soundBol))
        ClassSound::Play(clip, *source, kKrikVolume, false);
}

// Marks every listed piggy, dying ones included, but freezes only those with isStopIfWin.
void ClassPiggy::StartAllRadost() {
    for (ClassPiggy* piggy : ArrClassPiggy.items()) {
        piggy->isNeedRadost = true;
        if (piggy->isStopIfWin)
            piggy->setKinematic();
    }
}

void ClassPiggy::SetUzhasAll() {
    // Dying piggies are left out, so that their own animation goes on.
    for (ClassPiggy* piggy : ArrClassPiggy.items())
        if (!piggy->isDieStart)
            piggy->playAnim(uzhas);
}

void ClassPiggy::registerType(engine::Registry& registry) {
    registry.add<ClassPiggy>("ClassPiggy")
        .base<ClassPiggyAnimation>()
        .field("limitVelocity", &ClassPiggy::limitVelocity)
        .field("minSpeedForIspug", &ClassPiggy::minSpeedForIspug)
        .field("isAlowAnimIspug", &ClassPiggy::isAlowAnimIspug)
        .field("isStopIfWin", &ClassPiggy::isStopIfWin)
        .field("isPutToSleepFirst", &ClassPiggy::isPutToSleepFirst)
        .method("stopEating", &ClassPiggy::stopEating)
        .method("animUzhasOver", &ClassPiggy::animUzhasOver)
        .method("animBolOver", &ClassPiggy::animBolOver)
        .method("startAnimKrik", &ClassPiggy::startAnimKrik)
        .method("testAnimIspugOver", &ClassPiggy::testAnimIspugOver);
}
