// The base behaviours: edition hiding, fades in 0.03 s steps with 32-bit arithmetic, the glide,
// the out-of-screen test, the global pause and the background-photo hooks.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SpineWorld.h"
#include "core/ClassBackgroundType.h"
#include "core/ClassBaseAnimation.h"
#include "core/ClassBaseGameObject.h"
#include "core/ClassFlags.h"
#include "core/ClassMyObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Records every alpha a fade shows and when it ends.
class Fader : public ClassBaseGameObject {
public:
    // In the order shown, so front() is the value the fade starts from and back() the one it
    // leaves on the sprite.
    std::vector<float> shown;
    int fadeOutEnds = 0;
    int fadeInEnds = 0;
    int pauseCalls = 0;
    int stops = 0;

    // The two end hooks only count and do not call the base, so a test can tell that a fade ended
    // exactly once.
    void endActionAlpha0() override { ++fadeOutEnds; }
    void endActionAlphaFrom0To() override { ++fadeInEnds; }
    void setPauseResumeGame(bool isSetPause) override {
        // The base has to run as well, because the pause test reads isPause besides this count.
        ClassBaseGameObject::setPauseResumeGame(isSetPause);
        ++pauseCalls;
    }
    void moveHasStoped() override {
        ClassBaseGameObject::moveHasStoped();
        ++stops;
    }

protected:
    void setAlpha(float alpha) override {
        // The base fade calls this virtual for each step, which is how the values are caught
        // without reading the sprite every frame.
        shown.push_back(alpha);
        ClassBaseGameObject::setAlpha(alpha);
    }
};

// A running level with fixed out-of-screen limits.
class Limits : public ClassBaseGameObject {
public:
    float x = 0, y = 0;
    // Returning true says that limits were given. Each one serves both signs: x = 6 allows
    // positions from -6 to 6.
    bool outScreenLimits(float& limitX, float& limitY) const override {
        limitX = x;
        limitY = y;
        return true;
    }
};

// Common ground of all tests here. The parameterised fixtures derive from it too, so their cases
// also begin with a fresh SetUp.
class BaseBehaviourTest : public spine_test::SpineWorld {
protected:
    void SetUp() override {
        SpineWorld::SetUp();
        makeWorld();
        registry->add<Fader>("Fader").base<ClassBaseGameObject>();
    }

    // An object with a sprite and a Fader, started.
    Fader* makeFader(const char* name = "fader", engine::GameObject* parent = nullptr) {
        engine::GameObject* o = world->createObject(name, parent);
        o->addComponent<engine::SpriteRenderer>();
        auto* f = o->addComponent<Fader>();
        // Set before any frame has run. Each test calls frames(1) after this, and only then does
        // the component start and find its `render`.
        f->isRemoveFirstOutOfScreen = false;
        return f;
    }
};

// ---------------------------------------------------------------- fades

struct FadeOutCase {
    float step;
    size_t values; // alphas shown, 1 first
};

class FadeOutSteps : public BaseBehaviourTest, public ::testing::WithParamInterface<FadeOutCase> {};

// The fade shows 1 and keeps subtracting the step while the result is not negative. With 0.3 that
// gives 1, 0.7, 0.4 and 0.1, so four values; the next would be -0.2 and ends the fade.
TEST_P(FadeOutSteps, ShowsTheValuesThatStayNonNegativeInFloat) {
    const FadeOutCase c = GetParam();
    Fader* f = makeFader();
    frames(1);
    f->startAlphaTo0(false, c.step);
    frames(static_cast<int>(c.values) * 2 + 4); // 0.03 s is under two frames
    ASSERT_EQ(f->fadeOutEnds, 1);
    ASSERT_EQ(f->shown.size(), c.values);
    EXPECT_EQ(f->shown.front(), 1.0f);
    float last = f->shown.back();
    EXPECT_GE(last, 0.0f);
    // Together with the check above, this pins the stopping point from both sides: the last value
    // is still allowed and its successor is not.
    EXPECT_LT(last - c.step, 0.0f) << "one more step would be negative";
    // Without destruction the sprite stays faintly visible at the last value shown.
    EXPECT_EQ(f->render->color.a, last);
    EXPECT_TRUE(f->gameObject().isAlive());
}

// Steps 0.1 and 0.05 divide 1 evenly, so exact arithmetic would also show 0 and give 11 and 21
// values. Float rounding lands just below zero instead, hence 10 and 20. A change to double or to
// computing 1 - n * step could shift these counts.
INSTANTIATE_TEST_SUITE_P(Steps, FadeOutSteps,
                         ::testing::Values(FadeOutCase{0.1f, 10}, FadeOutCase{0.3f, 4},
                                           FadeOutCase{0.03f, 34}, FadeOutCase{0.05f, 20},
                                           FadeOutCase{0.06f, 17}, FadeOutCase{0.08f, 13}));

// Nine steps down from 1 leave about 0.1, and the tenth is never shown. The tolerance covers the
// rounding gathered on the way.
TEST_F(BaseBehaviourTest, FadeOutWithStepPointOneLeavesAboutPointOne) {
    Fader* f = makeFader();
    frames(1);
    f->startAlphaTo0(false, 0.1f);
    frames(30);
    EXPECT_NEAR(f->render->color.a, 0.1f, 1e-6f);
}

// Sixty frames would be plenty for the whole four-value fade, so an unchanged count shows that the
// waits follow timeScale. Afterwards the fade goes on from where it stood and still ends with 4
// values, none lost or repeated.
TEST_F(BaseBehaviourTest, FadeStepsWaitScaledTimeAndFreezeInPause) {
    Fader* f = makeFader();
    frames(1);
    f->startAlphaTo0(false, 0.3f);
    frames(2);
    size_t before = f->shown.size();
    world->time().timeScale = 0;
    frames(60);
    EXPECT_EQ(f->shown.size(), before);
    world->time().timeScale = 1;
    frames(20);
    EXPECT_EQ(f->shown.size(), 4u);
}

// The mirror of the fade out: it starts at 0 and adds the step while the sum does not pass the end
// value. The two bounds accept any last value above 0.4 and up to 0.5, so the test does not depend
// on how the sums round.
TEST_F(BaseBehaviourTest, FadeInStopsAtTheLastValueNotAboveTheEnd) {
    Fader* f = makeFader();
    frames(1);
    f->startAlphaFrom0To(0.5f, 0.1f);
    frames(30);
    ASSERT_EQ(f->fadeInEnds, 1);
    ASSERT_FALSE(f->shown.empty());
    EXPECT_EQ(f->shown.front(), 0.0f);
    EXPECT_LE(f->shown.back(), 0.5f);
    EXPECT_GT(f->shown.back() + 0.1f, 0.5f);
}

TEST_F(BaseBehaviourTest, ParentFadeFadesItsChildrenWithTheSameStepAndEachDestroysItself) {
    Fader* parent = makeFader("parent");
    Fader* a = makeFader("a", &parent->gameObject());
    Fader* b = makeFader("b", &parent->gameObject());
    frames(1);
    // Refs turn false once their object is destroyed. The plain Fader pointers would dangle by
    // then, so the final checks must not use them.
    engine::Ref<engine::GameObject> pa = &parent->gameObject(), aa = &a->gameObject(),
                                    ba = &b->gameObject();
    parent->startAlphaTo0(true, 0.3f);
    frames(6); // mid-fade: all three still there and stepping together
    ASSERT_TRUE(pa && aa && ba);
    // Comparing the full lists proves the same start, the same step and the same timing, since a
    // child one step behind would have a shorter list.
    EXPECT_EQ(a->shown, parent->shown);
    EXPECT_EQ(b->shown, parent->shown);
    frames(20);
    EXPECT_FALSE(aa);
    EXPECT_FALSE(ba);
    EXPECT_FALSE(pa);
}

// ---------------------------------------------------------------- the renderer found

struct RendererCase {
    const char* label;
    bool own;
    const char* childWithSprite; // "" for none
    const char* expectedOwner;   // "" when no renderer is found
};

class RendererLookup : public BaseBehaviourTest,
                       public ::testing::WithParamInterface<RendererCase> {};

// The cases leave several candidates in place at once, so each expected owner shows which one
// takes precedence and not merely which one exists.
TEST_P(RendererLookup, OwnFirstThenNewSpriteThenSprite) {
    const RendererCase c = GetParam();
    engine::GameObject* o = world->createObject("object");
    if (c.own)
        o->addComponent<engine::SpriteRenderer>();
    // A child with another name never counts.
    world->createObject("other", o)->addComponent<engine::SpriteRenderer>();
    // Tests the first character, so an empty string means that no such child is made.
    if (*c.childWithSprite)
        world->createObject(c.childWithSprite, o)->addComponent<engine::SpriteRenderer>();
    if (std::string(c.childWithSprite) == "New Sprite") // both children: "New Sprite" wins
        world->createObject("sprite", o)->addComponent<engine::SpriteRenderer>();
    // Added by hand, since makeFader would always give the object its own sprite and hide the
    // child lookup.
    auto* f = o->addComponent<Fader>();
    // Has to be set before the first frame, because the start is what applies it to the renderer.
    f->isVisible = false;
    frames(1);
    if (!*c.expectedOwner) {
        EXPECT_FALSE(f->render);
        // Destruction is asked for here, yet the object must survive: without a renderer neither
        // the end hook nor the removal happens.
        f->startAlphaTo0(true, 0.3f);
        frames(30);
        EXPECT_EQ(f->fadeOutEnds, 0) << "no fade is started without a renderer";
        EXPECT_TRUE(f->gameObject().isAlive());
        return;
    }
    ASSERT_TRUE(f->render);
    EXPECT_EQ(f->render->gameObject().name(), c.expectedOwner);
    EXPECT_FALSE(f->render->enabled) << "isVisible false hides the sprite at start";
}

// In "own" the object competes with both named children and wins; in "newSprite" only the children
// compete. The label becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RendererLookup,
                         ::testing::Values(RendererCase{"own", true, "New Sprite", "object"},
                                           RendererCase{"newSprite", false, "New Sprite",
                                                        "New Sprite"},
                                           RendererCase{"sprite", false, "sprite", "sprite"},
                                           RendererCase{"none", false, "", ""}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

// ---------------------------------------------------------------- the glide

TEST_F(BaseBehaviourTest, GlideWithASlowStartSpeedSnapsOnTheFirstFrame) {
    // A start speed of 0.1 counts as already slowed down, so the first frame puts the object
    // exactly on the target, y included, and reports one stop.
    Fader* f = makeFader();
    frames(1);
    f->startMoveTo({3, 2, 0}, 0.5f, {0.1f, 0, 0});
    EXPECT_TRUE(f->isMove);
    frames(1);
    EXPECT_EQ(f->transform().position(), (engine::Vec3{3, 2, 0}));
    EXPECT_FALSE(f->isMove);
    EXPECT_EQ(f->stops, 1);
}

TEST_F(BaseBehaviourTest, GlideSmoothsTowardTheTargetAndSnapsWhenItSlowsDown) {
    Fader* f = makeFader();
    frames(1);
    // The same kind of move with a start speed of 10, fast enough that the first frame lands
    // strictly between 0 and 4 and the glide stays on.
    f->startMoveTo({4, 0, 0}, 0.3f, {10, 0, 0});
    frames(1);
    float x1 = f->transform().position().x;
    EXPECT_GT(x1, 0.0f);
    EXPECT_LT(x1, 4.0f);
    EXPECT_TRUE(f->isMove);
    int guard = 0;
    // The guard caps the wait at 600 frames, so a glide that never settles fails the next check
    // and does not hang the run.
    while (f->isMove && ++guard < 600)
        frames(1);
    EXPECT_FALSE(f->isMove);
    EXPECT_EQ(f->stops, 1);
    EXPECT_EQ(f->transform().position(), (engine::Vec3{4, 0, 0})) << "the last frame snaps";
}

TEST_F(BaseBehaviourTest, GlideToTheCurrentPlaceStopsAtOnce) {
    Fader* f = makeFader();
    frames(1);
    // With no distance to cover, the stop is reported from inside startMoveTo, before any frame,
    // and the start speed of 5 has no effect.
    f->startMoveTo(f->transform().position(), 1, {5, 5, 0});
    EXPECT_FALSE(f->isMove);
    EXPECT_EQ(f->stops, 1);
}

// ---------------------------------------------------------------- out of screen

struct OutCase {
    engine::Vec2 position;
    bool out;
};

class OutOfScreen : public BaseBehaviourTest, public ::testing::WithParamInterface<OutCase> {};

// The comparison is strict on both axes: exactly 6 or -6 is still inside, while 6.001 is out.
// Passing one limit is enough, as {0, 4.001} shows with x at the centre.
TEST_P(OutOfScreen, StrictlyBeyondTheLimitsIsOut) {
    auto* level = world->createObject("level")->addComponent<Limits>();
    level->x = 6;
    level->y = 4;
    // testOutScreen gets its limits through this static pointer, so it must be set before the
    // call.
    ClassBaseGameObject::RunningLevel = level;
    Fader* f = makeFader();
    frames(1);
    f->transform().setPosition(GetParam().position);
    engine::log::Capture log;
    EXPECT_EQ(f->testOutScreen(), GetParam().out);
    // Being out also clears isLive, and the log line appears only in that case, so an inside
    // position must leave no trace.
    EXPECT_EQ(f->isLive, !GetParam().out);
    EXPECT_EQ(log.contains("ClassBaseGameObject tOutScreen!! fader (Fader)"), GetParam().out);
}

// {-6, 4} sits on both limits at once and still counts as inside.
INSTANTIATE_TEST_SUITE_P(Boundary, OutOfScreen,
                         ::testing::Values(OutCase{{6, 0}, false}, OutCase{{-6, 4}, false},
                                           OutCase{{6.001f, 0}, true}, OutCase{{-6.001f, 0}, true},
                                           OutCase{{0, 4.001f}, true}, OutCase{{0, -4.001f}, true},
                                           OutCase{{5.9f, -3.9f}, false}));

TEST_F(BaseBehaviourTest, OnceOutTheTestKeepsSayingSoAndTheObjectGoesNextFrame) {
    auto* level = world->createObject("level")->addComponent<Limits>();
    level->x = 6;
    level->y = 4;
    ClassBaseGameObject::RunningLevel = level;
    Fader* f = makeFader();
    frames(1);
    f->transform().setPosition({7, 0, 0});
    ASSERT_TRUE(f->testOutScreen());
    f->transform().setPosition({0, 0, 0});
    EXPECT_TRUE(f->testOutScreen()) << "back inside, but no longer live";
    // Taken while the object still exists; after the next frame `f` must not be touched.
    engine::Ref<engine::GameObject> ref = &f->gameObject();
    frames(1);
    EXPECT_FALSE(ref);
}

// ---------------------------------------------------------------- the global pause

TEST_F(BaseBehaviourTest, PauseBroadcastsOnceAndOnlyToActiveObjects) {
    // Both objects start first and one is switched off afterwards, so its count of 0 comes from
    // being inactive and not from never having started.
    Fader* active = makeFader("active");
    Fader* inactive = makeFader("inactive");
    frames(1);
    inactive->gameObject().setActive(false);

    ClassBaseGameObject::SetPauseResumeGameToAll(true);
    // Repeating the same state changes nothing: two pauses give one call and two resumes give the
    // second, so pauseCalls ends at 2 and not 4.
    ClassBaseGameObject::SetPauseResumeGameToAll(true);
    EXPECT_EQ(world->time().timeScale, 0.0f);
    EXPECT_EQ(active->pauseCalls, 1);
    EXPECT_TRUE(active->isPause);
    EXPECT_EQ(inactive->pauseCalls, 0);

    ClassBaseGameObject::SetPauseResumeGameToAll(false);
    ClassBaseGameObject::SetPauseResumeGameToAll(false);
    EXPECT_EQ(world->time().timeScale, 1.0f);
    EXPECT_EQ(active->pauseCalls, 2);
    EXPECT_FALSE(active->isPause);
}

// The game is not paused at the outset, so a resume is no change of state and reaches no one.
TEST_F(BaseBehaviourTest, ResumingWhenRunningBroadcastsNothing) {
    Fader* f = makeFader();
    frames(1);
    ClassBaseGameObject::SetPauseResumeGameToAll(false);
    EXPECT_EQ(f->pauseCalls, 0);
}

// ---------------------------------------------------------------- background photo

TEST_F(BaseBehaviourTest, BackgroundPhotoHidesLiveObjectsAndRestoresTheActiveOnes) {
    engine::GameObject* shown = world->createObject("shown");
    shown->transform().setLocalPosition({1, 2, 0});
    shown->addComponent<ClassMyObject>();
    engine::GameObject* hidden = world->createObject("hidden");
    hidden->transform().setLocalPosition({3, 4, 0});
    hidden->addComponent<ClassMyObject>();
    engine::GameObject* piece = world->createObject("piece");
    piece->transform().setLocalPosition({5, 6, 0});
    piece->addComponent<ClassBackgroundType>();
    frames(1);
    // Deactivated only after the frame that started it, so it is still in the live list and the
    // hook has to deal with it.
    hidden->setActive(false);
    // The background piece joins the same list as the two plain objects, which is why the hooks
    // meet it as well.
    ASSERT_EQ(ClassMyObject::ArrMyObject.size(), 3u);

    ClassMyObject::ActionBeforCreateBackground();
    // Objects are moved far above the view and not deactivated, so their active state is still
    // there to decide who comes back.
    EXPECT_EQ(shown->transform().localPosition(), (engine::Vec3{0, 9999, 0}));
    EXPECT_EQ(hidden->transform().localPosition(), (engine::Vec3{0, 9999, 0}));
    EXPECT_EQ(piece->transform().localPosition(), (engine::Vec3{5, 6, 0})) << "photographed";

    ClassMyObject::ActionAfterCreateBackground();
    EXPECT_EQ(shown->transform().localPosition(), (engine::Vec3{1, 2, 0}));
    // The inactive object is not put back: it stays at y = 9999 even after the photo, so code that
    // activates it later has to place it.
    EXPECT_EQ(hidden->transform().localPosition(), (engine::Vec3{0, 9999, 0}));
    engine::Ref<engine::GameObject> pieceRef = piece;
    frames(1);
    EXPECT_FALSE(pieceRef) << "the photo shows the piece from now on";
    EXPECT_EQ(ClassMyObject::ArrMyObject.size(), 2u);
}

TEST_F(BaseBehaviourTest, LiveListHoldsStartedObjectsInStartOrderUntilDestroyed) {
    engine::GameObject* a = world->createObject("a");
    a->addComponent<ClassMyObject>();
    engine::GameObject* b = world->createObject("b");
    b->addComponent<ClassMyObject>();
    // Creation alone must not add to the list, otherwise the hooks would handle objects that have
    // not started yet.
    EXPECT_TRUE(ClassMyObject::ArrMyObject.empty()) << "joined at start, not at creation";
    frames(1);
    auto items = ClassMyObject::ArrMyObject.items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(&items[0]->gameObject(), a);
    // The list is read again after the next frame, by when the destroyed object has left it. `b`
    // moves up to index 0, so indices do not stay with an object.
    world->destroy(a);
    frames(1);
    items = ClassMyObject::ArrMyObject.items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(&items[0]->gameObject(), b);
}

// ---------------------------------------------------------------- edition hiding

struct EditionCase {
    // The first two are the global edition, the next three the object's own flags, and `active` is
    // the state expected after the start.
    bool kids, easy, hideIfKids, hideIfRegular, hideForEasy;
    bool active;
};

class EditionHiding : public BaseBehaviourTest,
                      public ::testing::WithParamInterface<EditionCase> {};

TEST_P(EditionHiding, HidesInTheEditionItDoesNotBelongTo) {
    const EditionCase c = GetParam();
    // Both globals are written in every case, so nothing carries over from the one before. They
    // must be set before the frame, since hiding is decided at start.
    ClassFlags::IsKids = c.kids;
    ClassFlags::IsEasyLevels = c.easy;
    engine::GameObject* o = world->createObject("text");
    auto* b = o->addComponent<ClassMyObject>();
    b->isHideIfKids = c.hideIfKids;
    b->isHideIfRegular = c.hideIfRegular;
    b->isHideForEasy = c.hideForEasy;
    frames(1);
    EXPECT_EQ(o->activeSelf(), c.active);
    EXPECT_TRUE(ClassMyObject::ArrMyObject.contains(b)) << "the start goes on after hiding";
}

// Each flag is tried with its edition on and off. For hideIfKids, a regular game leaves the object
// active and a kids game hides it; hideIfRegular works the other way round.
INSTANTIATE_TEST_SUITE_P(Flags, EditionHiding,
                         ::testing::Values(EditionCase{false, false, true, false, false, true},
                                           EditionCase{true, false, true, false, false, false},
                                           EditionCase{false, false, false, true, false, false},
                                           EditionCase{true, false, false, true, false, true},
                                           EditionCase{false, true, false, false, true, false},
                                           EditionCase{false, false, false, false, true, true}));

// ---------------------------------------------------------------- animation wrapper

TEST_F(BaseBehaviourTest, GotoAndStopShowsOneFrameOfAStateAndFreezesThere) {
    engine::GameObject* o = world->createObject("animated");
    auto* animator = o->addComponent<engine::Animator>();
    animator->setController("Anim/SpineTest/frames");
    auto* anim = o->addComponent<ClassBaseAnimation>();
    frames(1);
    ASSERT_EQ(anim->anim.get(), animator);
    // Lengths are counted in frames at 60 per second, and an unknown clip gives 0 and not an
    // error.
    EXPECT_NEAR(anim->getAnimLengh("walk"), 30.0f, 1e-4f) << "0.5 s is 30 frames";
    EXPECT_EQ(anim->getAnimLengh("noSuchClip"), 0.0f);

    // Frames count from 1, so frame n stands for n - 1 frames of elapsed time.
    anim->gotoAndStop("walk", 1);
    EXPECT_EQ(animator->currentState(), "walk");
    EXPECT_EQ(animator->normalizedTime(), 0.0f) << "frame 1 is the start";
    EXPECT_EQ(o->transform().localPosition().x, 0.0f);

    // Frame 16 is 15 frames in, half of the 30-frame clip, and the clip has moved x to 15 by then.
    anim->gotoAndStop("walk", 16);
    EXPECT_NEAR(o->transform().localPosition().x, 15.0f, 1e-3f);
    frames(10);
    EXPECT_NEAR(o->transform().localPosition().x, 15.0f, 1e-3f) << "frozen";
    EXPECT_FALSE(anim->isPlaying) << "gotoAndStop leaves the flag";

    // Playing goes on from the frozen frame and not from the start, so x has to rise above 15.
    anim->playAnimate();
    EXPECT_TRUE(anim->isPlaying);
    frames(10);
    EXPECT_GT(o->transform().localPosition().x, 15.0f);
    anim->stopAnimate();
    // Stopping works by setting the animator's speed to 0, which leaves the state in place.
    EXPECT_EQ(animator->speed, 0.0f);
}

} // namespace
