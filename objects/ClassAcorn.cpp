/*
 * Carries an acorn from its place in the level into the piggy's mouth. start prepares it as a
 * physical or fixed object and enters it in the level's list and count. setSelected then strips
 * what would disturb the flight and starts waitFly, which hands over to waitEated and finally
 * setEated, all paced by physics steps and sharing piggyToFly. If the piggy dies or disappears on
 * the way, the acorn fades out and is not counted as eaten. An acorn that leaves the screen is
 * reported to the running level as lost.
 */
#include "objects/ClassAcorn.h"

#include "core/ClassFlags.h"
#include "core/ClassSound.h"
#include "core/LevelState.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ClassPiggy.h"

namespace {
constexpr float kSpeedGrowth = 0.05f;  // flight acceleration per physics step
constexpr int kEatingSteps = 16;       // physics steps of shrinking in the mouth
// Sixteen steps of 0.96 leave about 52% of the starting scale.
constexpr float kEatingShrink = 0.96f; // scale factor per eating step
constexpr float kFadeInFlight = 0.08f;
constexpr float kFadeWhileEating = 0.1f;
constexpr float kTakeVolume = 0.3f;
} // namespace

LiveList<ClassAcorn> ClassAcorn::ArrAcorns;

void ClassAcorn::start() {
    ClassDynamicObjects::start();
    // Returns before the list and the counter below, so an acorn hidden on easy levels is not
    // expected by the level's count.
    if (ClassFlags::IsEasyLevels && isHideForEasy) {
        gameObject().setActive(false);
        return;
    }
    engine::Rigidbody2D* b = gameObject().getComponent<engine::Rigidbody2D>();
    engine::Collider2D* c = gameObject().getComponent<engine::Collider2D>();
    if (isPhysic) {
        if (b)
            b->setBodyType(engine::RigidbodyType2D::Dynamic);
        if (c)
            c->setEnabled(true);
        removeFirstChildAnimator();
    } else {
        // A fixed acorn stays where it was placed, with no body at all.
        if (c)
            world().destroy(c);
        if (b)
            world().destroy(b);
        // The component is going away, so the cached reference must not outlive it.
        body.reset();
    }
    if (isRemoveAnimator)
        removeFirstChildAnimator();
    ArrAcorns.add(this);
    // destroy takes the acorn off the list but does not lower this count.
    ++CountAcornsOnLevel;
}

void ClassAcorn::destroy() {
    ArrAcorns.remove(this);
    ClassDynamicObjects::destroy();
}

bool ClassAcorn::testOutScreen() {
    if (!ClassBaseGameObject::testOutScreen())
        return false;
    // Reached only when the base test says the acorn is out; with no running level the loss is
    // simply not reported.
    if (LevelState* controller = LevelState::running())
        controller->acornLose();
    return true;
}

void ClassAcorn::removeFirstChildAnimator() {
    engine::Transform& t = gameObject().transform();
    if (t.childCount() == 0)
        return;
    if (auto* a = t.child(0)->gameObject().getComponent<engine::Animator>())
        world().destroy(a);
}

// The target is stored before the routine starts, because waitFly gives up at once when it finds
// no piggy.
void ClassAcorn::setSelected(ClassPiggy* piggy) {
    piggyToFly = piggy;
    isFlying = true;
    startTake();
    if (!soundTake.empty())
        ClassSound::Play(soundTake, kTakeVolume, false);
    startRoutine(waitFly());
}

void ClassAcorn::startTake() {
    // The flight writes the transform directly, so a physical acorn first loses the collider and
    // body that would push back. A fixed one lost them in start and has only its child's animator
    // left to remove.
    if (isPhysic) {
        if (auto* c = gameObject().getComponent<engine::Collider2D>())
            world().destroy(c);
        // Joints on the acorn go with its body (Box2D ends them with it): left behind they would
        // try to make themselves again on an object without a body.
        for (engine::Joint2D* j : gameObject().getComponents<engine::Joint2D>())
            world().destroy(j);
        if (auto* b = gameObject().getComponent<engine::Rigidbody2D>())
            world().destroy(b);
        body.reset();
    } else {
        removeFirstChildAnimator();
    }
    for (engine::SpriteRenderer* r : gameObject().getComponentsInChildren<engine::SpriteRenderer>())
        r->sortingLayer = "acorns";
}

// Tested before piggyToFly is dereferenced in each pass of the routines, since the piggy can die
// or vanish between two steps.
bool ClassAcorn::piggyGone() const {
    const ClassPiggy* p = piggyToFly.get();
    return !p || p->isDieStart;
}

void ClassAcorn::fadeAway(float step) {
    if (render)
        startAlphaTo0(true, step);
    else
        world().destroy(&gameObject()); // nothing to fade
}

engine::Routine ClassAcorn::waitFly() {
    bool arrived = false;
    for (;;) {
        // Arrival is acted on one pass later, so the acorn is placed on the piggy for a physics
        // step before the eating begins.
        if (arrived) {
            startRoutine(waitEated());
            co_return;
        }
        if (piggyGone()) {
            fadeAway(kFadeInFlight);
            co_return;
        }
        // kSpeed is a running multiplier, not a constant: ten steps add 0.5 to it, lengthening
        // each step by half of speed.
        kSpeed += kSpeedGrowth;
        const float d = speed * kSpeed;
        engine::Transform& t = gameObject().transform();
        const engine::Vec3 here = t.position();
        const engine::Vec3 target = piggyToFly->gameObject().transform().position();
        engine::Vec2 to{target.x - here.x, target.y - here.y};
        engine::Vec2 next{here.x, here.y};
        // An acorn already on the target has length 0; skipping the division leaves it in place
        // and the test below counts it as arrived.
        if (float len = to.magnitude(); len > 0)
            next = {here.x + to.x / len * d, here.y + to.y / len * d};
        engine::Vec2 left{target.x - next.x, target.y - next.y};
        // Snaps once the remainder is no longer than a step, which prevents overshooting and
        // circling. From 1.0 away with d = 0.6, 0.4 remains, so it lands in this same pass.
        if (left.magnitude() <= d) {
            next = {target.x, target.y};
            arrived = true;
        }
        t.setPosition({next.x, next.y, 0});
        co_await engine::nextFixedStep();
    }
}

engine::Routine ClassAcorn::waitEated() {
    co_await engine::nextFixedStep();
    if (ClassPiggy* p = piggyToFly.get())
        p->setAcornNear(this);
    for (timeWaitEated = 0; timeWaitEated < kEatingSteps; ++timeWaitEated) {
        if (piggyGone()) {
            fadeAway(kFadeWhileEating);
            co_return;
        }
        engine::Transform& t = gameObject().transform();
        const engine::Vec3 p = piggyToFly->gameObject().transform().position();
        // Copies the piggy's position every step, so the shrinking acorn stays with a moving
        // piggy; its own depth is kept.
        t.setPosition({p.x, p.y, t.position().z});
        const engine::Vec3 s = t.localScale();
        t.setLocalScale({s.x * kEatingShrink, s.y * kEatingShrink, s.z * kEatingShrink});
        co_await engine::nextFixedStep();
    }
    setEated();
}

void ClassAcorn::setEated() {
    // The piggy may have died during the last wait of waitEated, after that loop's final check.
    if (piggyGone()) {
        fadeAway(kFadeWhileEating);
        return;
    }
    AddCountEated();
    if (LevelState* controller = LevelState::running())
        controller->acornEated();
    isLive = false;
}

int ClassAcorn::GetCountEated() {
    return Prefs::getInt(COUNT_EATED_ACORNS, 0);
}

void ClassAcorn::AddCountEated() {
    const int n = GetCountEated() + 1;
    Prefs::setInt(COUNT_EATED_ACORNS, n);
    // The award is tied to the exact total, and the saved flag stops it from being given twice.
    // The flag is set even when no MakeAchiByName hook is installed.
    if (n == kAcornsForAward && Prefs::getInt(IS_GET_50000, 0) == 0) {
        engine::log::info("ClassAcorn award " + EAT_50000);
        if (MakeAchiByName)
            MakeAchiByName(EAT_50000);
        Prefs::setInt(IS_GET_50000, 1);
    }
    ++CountAcornsEatedOnLevelForAchi;
}

void ClassAcorn::registerType(engine::Registry& registry) {
    registry.add<ClassAcorn>("ClassAcorn")
        .base<ClassDynamicObjects>()
        .field("isPhysic", &ClassAcorn::isPhysic)
        .field("isRemoveAnimator", &ClassAcorn::isRemoveAnimator)
        .field("soundTake", &ClassAcorn::soundTake);
}
