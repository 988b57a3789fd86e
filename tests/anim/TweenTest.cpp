// Tweens: easing end points, time scale, delays, loops, completion, cancel, replacement, punch,
// world and local moves, and the scene-file TweenOnStart.

#include <gtest/gtest.h>

#include "AnimTestWorld.h"
#include "engine/scene/SceneFile.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;
using anim_test::Recorder;

namespace {

constexpr float kFrame = 1.0f / 60;

// Gives each test a world with its tween system and one object, "box", whose Recorder catches
// completion methods called by name.
class TweenTest : public anim_test::AnimWorld {
protected:
    TweenSystem* tweens = nullptr;
    GameObject* box = nullptr;
    Recorder* recorder = nullptr;
    void SetUp() override {
        AnimWorld::SetUp();
        tweens = world->system<TweenSystem>();
        box = world->createObject("box");
        recorder = static_cast<Recorder*>(box->addComponent("Recorder"));
    }
    // World position. It equals the local one until a test gives the box a parent.
    Vec3 pos() const { return box->transform().position(); }
};

// atEnd is 1 for a curve that arrives at its target and 0 for Punch, which comes back to where it
// began.
struct EaseCase {
    Ease ease;
    float atEnd;
    int halfway; // -1 below half, 0 at half, 1 above half
};

class Easings : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easings, EndPointsAndShape) {
    const EaseCase& c = GetParam();
    // Compared exactly, since a tween that lands on its target depends on the curve giving
    // precisely 0 and its end value.
    EXPECT_EQ(ease(c.ease, 0), 0);
    EXPECT_EQ(ease(c.ease, 1), c.atEnd);
    EXPECT_EQ(ease(c.ease, -3), 0); // clamped
    EXPECT_EQ(ease(c.ease, 7), c.atEnd);
    float mid = ease(c.ease, 0.5f);
    if (c.halfway == 0)
        EXPECT_FLOAT_EQ(mid, 0.5f);
    else
        EXPECT_EQ(mid > 0.5f, c.halfway > 0) << mid;
    // Near the end every curve is close to where it lands.
    EXPECT_NEAR(ease(c.ease, 0.999f), c.atEnd, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Easings,
    ::testing::Values(EaseCase{Ease::Linear, 1, 0}, EaseCase{Ease::OutExpo, 1, 1},
                      EaseCase{Ease::OutQuad, 1, 1}, EaseCase{Ease::InCubic, 1, -1},
                      EaseCase{Ease::OutBounce, 1, 1}, EaseCase{Ease::Punch, 0, -1}));

// Samples the inside of the curve in steps of 0.01. Both extremes begin at 0, the rest value, so
// each check passes only if the curve really swings to that side.
TEST(Easing, PunchSwingsBothWaysAroundRest) {
    float lowest = 0, highest = 0;
    for (int i = 1; i < 100; ++i) {
        float v = ease(Ease::Punch, i / 100.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_GT(highest, 0.8f);
    EXPECT_LT(lowest, -0.3f);
}

class EasedMove : public TweenTest, public ::testing::WithParamInterface<Ease> {};

TEST_P(EasedMove, StartsFromTheObjectAndLandsExactlyOnTheTarget) {
    box->transform().setPosition({1, 1});
    // These coordinates have no exact float form, so the exact comparison below passes only if the
    // last step writes the target itself, not a sum of steps.
    tweens->moveTo(*box, {3.3f, -2.7f}, 0.5f, {.ease = GetParam()});
    world->frame(kFrame);
    Vec3 early = pos();
    EXPECT_NE(early, Vec3(3.3f, -2.7f)); // not there in one frame
    // Together with the frame above this is one frame more than the duration, which leaves room
    // for rounding.
    run(0.5f, kFrame);
    // A punch returns to its start, so it ends at (1, 1) whatever target it was given.
    Vec3 expected = GetParam() == Ease::Punch ? Vec3(1, 1) : Vec3(3.3f, -2.7f);
    EXPECT_EQ(pos(), expected);
    // A finished tween is removed from the system and does not stay behind idle.
    EXPECT_EQ(tweens->count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryEase, EasedMove,
                         ::testing::Values(Ease::Linear, Ease::OutExpo, Ease::OutQuad,
                                           Ease::InCubic, Ease::OutBounce, Ease::Punch));

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    GameObject* menu = world->createObject("menu");
    int scaledDone = 0, unscaledDone = 0;
    tweens->moveTo(*box, {4, 0}, 1, {.ease = Ease::Linear, .onComplete = [&] { ++scaledDone; }});
    tweens->moveTo(
        *menu, {0, 4}, 1,
        {.ease = Ease::Linear, .ignoreTimeScale = true, .onComplete = [&] { ++unscaledDone; }});
    // Set before any frame has run, so the scaled tween has made no progress when time stops.
    world->time().timeScale = 0;
    run(0.5f, kFrame);
    EXPECT_EQ(pos(), Vec3(0, 0));
    EXPECT_NEAR(menu->transform().position().y, 2, 1e-3);
    // Makes 1.5 s in all, past the one-second duration. The count of 1 shows that completion is
    // not repeated in the frames after the end.
    run(1, kFrame);
    EXPECT_EQ(menu->transform().position(), Vec3(0, 4));
    EXPECT_EQ(unscaledDone, 1);
    EXPECT_EQ(scaledDone, 0);
    EXPECT_EQ(pos(), Vec3(0, 0));

    world->time().timeScale = 1;
    // The time spent at scale 0 must not be made up: half a second into a one-second move to 4
    // gives 2.
    run(0.5f, kFrame);
    EXPECT_NEAR(pos().x, 2, 1e-3);
    run(0.6f, kFrame);
    EXPECT_EQ(pos(), Vec3(4, 0));
    EXPECT_EQ(scaledDone, 1);
    EXPECT_EQ(unscaledDone, 1);
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheObjectIsWhenTheDelayEnds) {
    tweens->moveLocalTo(*box, {10, 0}, 1, {.ease = Ease::Linear, .delay = 0.5f});
    run(0.25f, kFrame);
    EXPECT_EQ(pos(), Vec3(0, 0));
    // Moves the box during the delay. The start is read when the delay ends, so half of the way
    // from 2 to 10 is 6; a start read when the tween was made would give 5.
    box->transform().setLocalPosition({2, 0});
    run(0.75f, kFrame); // 0.5 s after the delay
    EXPECT_NEAR(pos().x, 6, 1e-3);
}

// x is where a one-second move from 0 to 10 stands after `seconds`. loops counts passes, and -1
// repeats without end.
struct LoopCase {
    LoopMode mode;
    int loops;
    float seconds;
    float x;
    int completions;
};

class Loops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, PassesAndCompletion) {
    const LoopCase& c = GetParam();
    tweens->moveLocalTo(
        *box, {10, 0}, 1,
        {.ease = Ease::Linear, .loop = c.mode, .loops = c.loops, .onCompleteMethod = "onDone"});
    run(c.seconds, kFrame);
    EXPECT_NEAR(pos().x, c.x, 1e-3);
    EXPECT_EQ(recorder->count("onDone"), c.completions);
    // The tween must be gone exactly when it has completed, so the endless rows are still running
    // here.
    EXPECT_EQ(tweens->isTweening(*box), c.completions == 0);
}

// In PingPong each direction is a pass: at 1.5 s the second is half-way back, at 5, and at 2.25 s
// the third is a quarter of the way out, at 2.5. Restart jumps back to 0: at 2.5 s the third pass
// is at 5, and after three passes it rests at 10.
INSTANTIATE_TEST_SUITE_P(
    Table, Loops,
    ::testing::Values(LoopCase{LoopMode::None, 5, 2, 10, 1}, // one pass whatever the count
                      LoopCase{LoopMode::PingPong, 2, 1.5f, 5, 0},
                      LoopCase{LoopMode::PingPong, 2, 2.5f, 0, 1}, // there and back
                      LoopCase{LoopMode::PingPong, -1, 2.25f, 2.5f, 0},
                      LoopCase{LoopMode::Restart, 3, 2.5f, 5, 0},
                      LoopCase{LoopMode::Restart, 3, 3.5f, 10, 1},
                      LoopCase{LoopMode::Restart, -1, 30.25f, 2.5f, 0}));

TEST_F(TweenTest, CompletionCallsTheCallbackThenTheMethodOnTheChosenObjectOnce) {
    GameObject* other = world->createObject("other");
    auto* otherRecorder = static_cast<Recorder*>(other->addComponent("Recorder"));
    std::vector<std::string> order;
    // The callback notes how many onDone calls the other object has had by then. "callback:0"
    // therefore shows that the callback ran before the method, and before the second tween, which
    // ends at the same time, made its own call.
    tweens->scaleTo(
        *box, {2, 2, 1}, 0.2f,
        {.onComplete =
             [&] { order.push_back("callback:" + std::to_string(otherRecorder->count("onDone"))); },
         .onCompleteMethod = "onDone",
         .onCompleteTarget = other});
    tweens->scaleTo(*other, {3, 3, 1}, 0.2f, {.onCompleteMethod = "onDone"});
    run(1, kFrame);
    EXPECT_EQ(box->transform().localScale(), Vec3(2, 2, 1));
    EXPECT_EQ(order, std::vector<std::string>{"callback:0"});
    EXPECT_EQ(otherRecorder->count("onDone"), 2); // its own and the box's
    // Naming a target replaces the tweened object as the receiver, so the box hears nothing.
    EXPECT_EQ(recorder->count("onDone"), 0);
}

TEST_F(TweenTest, CancelStopsAnObjectsTweensWhereTheyAreWithoutCompleting) {
    GameObject* other = world->createObject("other");
    tweens->moveTo(*box, {10, 0}, 1, {.ease = Ease::Linear, .onCompleteMethod = "onDone"});
    tweens->scaleTo(*box, {3, 3, 1}, 1, {.onCompleteMethod = "onDone"});
    // The tween on another object must survive the cancel. Its id is used at the end to check that
    // a finished tween no longer counts as running.
    TweenId kept = tweens->moveTo(*other, {0, 10}, 1);
    run(0.5f, kFrame);
    // Returns how many tweens it ended, here the move and the scale.
    EXPECT_EQ(tweens->cancelAll(*box), 2);
    Vec3 stopped = pos();
    // Long enough for both cancelled tweens to have ended, had they still been running. The box
    // must stay at 5, half-way, with no onDone call.
    run(1, kFrame);
    EXPECT_EQ(pos(), stopped);
    EXPECT_NEAR(stopped.x, 5, 1e-3);
    EXPECT_EQ(recorder->count("onDone"), 0);
    EXPECT_FALSE(tweens->isTweening(*box));
    EXPECT_EQ(other->transform().position(), Vec3(0, 10));
    EXPECT_FALSE(tweens->isRunning(kept));
}

TEST_F(TweenTest, TweensEndWithTheirObjectAndPauseWhileItIsInactive) {
    int done = 0;
    tweens->moveTo(*box, {10, 0}, 1, {.ease = Ease::Linear, .onComplete = [&] { ++done; }});
    run(0.25f, kFrame);
    box->setActive(false);
    // Time spent inactive does not count: 0.25 s before and 0.25 s after make half of the move, 5.
    run(0.5f, kFrame);
    box->setActive(true);
    EXPECT_NEAR(pos().x, 2.5, 1e-3);
    run(0.25f, kFrame);
    EXPECT_NEAR(pos().x, 5, 1e-3);
    // The box must not be used after this. Its tween goes with it and does not complete, so done
    // stays 0.
    world->destroy(box);
    run(1, kFrame);
    EXPECT_EQ(tweens->count(), 0u);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, ATweenThatStartsReplacesOlderOnesOnTheSameValue) {
    int firstDone = 0;
    tweens->moveTo(*box, {10, 0}, 1, {.ease = Ease::Linear, .onComplete = [&] { ++firstDone; }});
    tweens->scaleTo(*box, {2, 2, 1}, 1, {.ease = Ease::Linear});
    run(0.5f, kFrame);
    // Replacement happens when the new move starts, not when it is made. After 0.2 s of the delay
    // the first move is at 7, after 0.7 s in all; at 0.8 s it is dropped.
    tweens->moveTo(*box, {0, 10}, 1, {.ease = Ease::Linear, .delay = 0.3f});
    run(0.2f, kFrame);
    EXPECT_NEAR(pos().x, 7, 1e-3); // the first move goes on during the delay
    run(1.2f, kFrame);
    EXPECT_EQ(pos(), Vec3(0, 10));
    // Being replaced is not completing, so the first move's callback is never called.
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(box->transform().localScale(), Vec3(2, 2, 1)); // scale is another value
}

TEST_F(TweenTest, PunchesShakeAndSettleWhereTheyBeganEvenWhenStackedOrUnderAMove) {
    box->transform().setLocalPosition({1, 2});
    tweens->punchPosition(*box, {1, 0}, 0.5f);
    // Both begin at the resting x of 1, so any change is a swing away from it.
    float lowest = 1, highest = 1;
    for (int i = 0; i < 6; ++i) {
        world->frame(kFrame);
        lowest = std::min(lowest, pos().x);
        highest = std::max(highest, pos().x);
    }
    // Added 0.1 s into the first, while the box is displaced. It must still settle on the original
    // (1, 2), not on where the box was at this moment.
    tweens->punchPosition(*box, {0.5f, 0}, 0.5f); // a second punch mid-way
    // 40 frames are about 0.67 s, longer than the 0.5 s of the second punch.
    for (int i = 0; i < 40; ++i) {
        world->frame(kFrame);
        lowest = std::min(lowest, pos().x);
        highest = std::max(highest, pos().x);
    }
    EXPECT_GT(highest, 1.5f);
    EXPECT_LT(lowest, 1.0f);
    EXPECT_EQ(pos(), Vec3(1, 2));

    tweens->punchScale(*box, {0.5f, 0.5f, 0}, 0.3f);
    // Half-way through, the scale must be off its rest value; otherwise the final check would also
    // pass for a punch that did nothing.
    run(0.15f, kFrame);
    EXPECT_NE(box->transform().localScale(), Vec3(1, 1, 1));
    run(0.3f, kFrame);
    EXPECT_EQ(box->transform().localScale(), Vec3(1, 1, 1));
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAScaledParent) {
    GameObject* parent = world->createObject("parent");
    parent->transform().setPosition({5, 0});
    parent->transform().setLocalScale({2, 2, 1});
    box->transform().setParent(&parent->transform(), false);
    // A world target: with the parent at 5 and scaled by 2, world x 7 is local (7 - 5) / 2 = 1.
    tweens->moveTo(*box, {7, 0}, 0.2f);
    run(0.3f, kFrame);
    EXPECT_NEAR(box->transform().position().x, 7, 1e-5);
    EXPECT_NEAR(box->transform().localPosition().x, 1, 1e-5);
    // A local target: local y 1 under the same scale is world y 2.
    tweens->moveLocalTo(*box, {1, 1}, 0.2f);
    run(0.3f, kFrame);
    EXPECT_EQ(box->transform().localPosition(), Vec3(1, 1));
    EXPECT_NEAR(box->transform().position().y, 2, 1e-5);
}

TEST_F(TweenTest, TweenOnStartShowsATweenFromASceneFile) {
    auto r = SceneFile::loadSceneFromText(*world, R"({"objects": [
      {"name": "mover", "position": [1, 1], "components": [{"type": "Recorder"},
        {"type": "TweenOnStart", "kind": "move", "target": [2, 3], "duration": 0.5,
         "easing": "linear", "onComplete": "onDone"}]},
      {"name": "grower", "scale": [1, 1, 4], "components": [
        {"type": "TweenOnStart", "kind": "scale", "target": [2, 2], "duration": 0.5,
         "ignoreTimeScale": true}]},
      {"name": "bobber", "position": [0, 1], "components": [
        {"type": "TweenOnStart", "kind": "moveLocal", "target": [0, 0.5], "relative": true,
         "duration": 0.5, "easing": "easeOutQuad", "loop": "pingPong", "loops": 4, "delay": 0.25}]}
    ]})",
                                          "tween-scene.json");
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
    // Stops scaled time before the first frame. Only "grower" ignores the time scale, so it alone
    // finishes in the next 0.6 s; its z stays 4 because the target gives just x and y.
    world->time().timeScale = 0;
    run(0.6f, kFrame);
    EXPECT_EQ(world->find("grower")->transform().localScale(), Vec3(2, 2, 4));
    EXPECT_EQ(world->find("mover")->transform().position(), Vec3(1, 1));
    world->time().timeScale = 1;
    // For "bobber" this is the 0.25 s delay plus one 0.5 s pass. Its target is relative, so y is 1
    // + 0.5 = 1.5.
    run(0.75f, kFrame); // the delay and the first pass
    EXPECT_NEAR(world->find("bobber")->transform().position().y, 1.5, 1e-3);
    EXPECT_EQ(world->find("mover")->transform().position(), Vec3(2, 3));
    EXPECT_EQ(world->find("mover")->getComponent<Recorder>()->count("onDone"), 1);
    // Four passes end 2.25 s after time resumed, and 2.75 s have gone by. An even number of
    // ping-pong passes finishes at the start, (0, 1).
    run(2, kFrame);
    EXPECT_EQ(world->find("bobber")->transform().position(), Vec3(0, 1));
}

} // namespace
