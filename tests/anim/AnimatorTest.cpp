// The animator: events once each and in order at any frame rate, loops, speeds, time scale,
// playing from a normalised time, the pose its clips key, and faulty files.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "AnimTestWorld.h"
#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneFile.h"

using namespace engine;
using anim_test::Recorder;

namespace {

// The arguments the test clip passes to onMark, in clip order. They mix string, int and float
// values, so comparing them also checks that the argument's type survives; kHalf and kHalfText
// share the time 0.5.
const Value kStart = std::string("start");
const Value kQuarter = 1;
const Value kHalf = 2.5f;
const Value kHalfText = std::string("half");
const Value kEnd = std::string("end");

// Builds piggy / body / eye, with the Recorder on the animator's own object, where the clips'
// events look for their methods. Body and eye carry the sprites that the pose clip animates.
class AnimatorTest : public anim_test::AnimWorld {
protected:
    GameObject* piggy = nullptr;
    GameObject* body = nullptr;
    SpriteRenderer* bodySprite = nullptr;
    SpriteRenderer* eyeSprite = nullptr;
    Recorder* recorder = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        AnimWorld::SetUp();
        piggy = world->createObject("piggy");
        body = world->createObject("body", piggy);
        GameObject* eye = world->createObject("eye", body);
        bodySprite = body->addComponent<SpriteRenderer>();
        eyeSprite = eye->addComponent<SpriteRenderer>();
        recorder = static_cast<Recorder*>(piggy->addComponent("Recorder"));
        animator = static_cast<Animator*>(piggy->addComponent("Animator"));
        animator->setController("anim/test");
    }
    std::vector<Value> marks() const { return recorder->args("onMark"); }
};

TEST_F(AnimatorTest, EntersTheDefaultStateWhenItWakes) {
    // No frame has run yet: setting the controller is enough to enter the default state.
    EXPECT_EQ(animator->currentState(), "idle");
    EXPECT_TRUE(animator->isLooping());
    EXPECT_TRUE(animator->hasState("pose"));
    EXPECT_FALSE(animator->hasState("Pose")); // names are case-sensitive
}

// Each frame length: every event fires once, in clip order (equal times in file order), in the
// first frame whose step reaches its time.
class EventsAtFrameLength : public AnimatorTest, public ::testing::WithParamInterface<float> {};

// Records the state time and the number of calls after every frame, then works out from these in
// which frame each event fired.
TEST_P(EventsAtFrameLength, FireOnceEachInOrderInTheFrameThatPassesThem) {
    const float dt = GetParam();
    animator->play("once");
    std::vector<double> stateTimeAfterFrame;
    std::vector<size_t> callsAfterFrame;
    // The limit only stops a state that never finishes; at 1/120 s the one-second clip needs about
    // 121 frames.
    for (int i = 0; i < 200 && !animator->isFinished(); ++i) {
        world->frame(dt);
        stateTimeAfterFrame.push_back(animator->stateTime());
        callsAfterFrame.push_back(recorder->calls.size());
    }
    frames(10, dt); // nothing more once finished
    EXPECT_EQ(marks(), (std::vector<Value>{kStart, kQuarter, kHalf, kHalfText, kEnd}));

    const double eventTimes[] = {0, 0.25, 0.5, 0.5, 1.0};
    size_t frame = 0;
    for (size_t call = 0; call < 5; ++call) {
        // The frame that made call number n is the first one after which more than n calls exist.
        // The index never goes back, as calls come in order.
        while (callsAfterFrame[frame] <= call)
            ++frame;
        // The small allowance absorbs rounding in the summed frame times. With 0.1 s frames the
        // event at 0.25 belongs to the frame that moves the state from 0.2 to 0.3: 0.3 has reached
        // it and 0.2 had not.
        EXPECT_GE(stateTimeAfterFrame[frame] + 1e-6, eventTimes[call]) << "call " << call;
        // The first frame has no predecessor to compare with; it is the entry frame, which fires
        // the event at time 0.
        if (frame > 0) {
            EXPECT_LT(stateTimeAfterFrame[frame - 1], eventTimes[call]) << "call " << call;
        }
    }
}

// 0.7 s frames are clamped by the world to its longest frame (1/3 s).
INSTANTIATE_TEST_SUITE_P(FrameLengths, EventsAtFrameLength,
                         ::testing::Values(1.0f / 120, 1.0f / 60, 1.0f / 30, 0.1f, 0.3f, 0.7f));

TEST_F(AnimatorTest, OneLongFramePassesSeveralEventsAndFiresThemInTimeOrder) {
    animator->play("burst");
    // The first frame after play only enters the state, without advancing it. This clip has no
    // event at time 0, so nothing is recorded yet.
    world->frame(1.0f / 60); // entry
    EXPECT_TRUE(marks().empty());
    // Read before the frame runs, since calls made during a frame carry this same number. The 0.3
    // s step stays below the world's longest frame, so it covers the whole clip at once.
    const uint64_t longFrame = world->time().frameCount;
    world->frame(0.3f);
    EXPECT_EQ(marks(), (std::vector<Value>{std::string("a"), std::string("b"), std::string("c")}));
    for (const auto& c : recorder->calls)
        EXPECT_EQ(c.frame, longFrame);
}

TEST_F(AnimatorTest, LoopingStatesFireTheirEventsAgainOnEveryLoop) {
    const float dt = 1.0f / 60;
    animator->play("loop");
    world->frame(dt); // entry
    run(3.4f, dt);
    const double reached = animator->stateTime();
    // An assertion that ends the test on failure, because the expected list below is built from
    // this time. 3.4 lies well away from any event time, so rounding cannot add or drop an entry.
    ASSERT_NEAR(reached, 3.4, 1e-3);

    // Every loop k fires start at k, 1 at k + 0.25, 2.5 and half at k + 0.5 and end at k + 1:
    // the end of one loop comes before the start of the next.
    std::vector<Value> expected;
    const std::pair<double, Value> clip[] = {
        {0, kStart}, {0.25, kQuarter}, {0.5, kHalf}, {0.5, kHalfText}, {1.0, kEnd}};
    // Three full loops give 15 events, and the fourth adds those at 3.0 and 3.25 but not the ones
    // at 3.5, making 17.
    for (int loop = 0; loop < 4; ++loop)
        for (const auto& [t, v] : clip)
            if (loop + t <= reached)
                expected.push_back(v);
    EXPECT_EQ(marks(), expected);
    EXPECT_NEAR(animator->normalizedTime(), 3.4, 1e-3); // counts loops
    EXPECT_FALSE(animator->isFinished());
}

TEST_F(AnimatorTest, PlayingFromANormalisedTimeSkipsEarlierEventsAndFiresThoseExactlyThere) {
    animator->play("once", 0, 0.5f);
    // The start time applies at once, before any frame; the events lying exactly on it wait for
    // the entry frame.
    EXPECT_NEAR(animator->stateTime(), 0.5, 1e-6);
    world->frame(1.0f / 60);
    EXPECT_EQ(marks(), (std::vector<Value>{kHalf, kHalfText}));
    // 0.6 s is more than the remaining half second, so the state stops at its end and the
    // normalised time is exactly 1.
    run(0.6f, 1.0f / 60);
    EXPECT_EQ(marks(), (std::vector<Value>{kHalf, kHalfText, kEnd}));
    EXPECT_TRUE(animator->isFinished());
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);
}

TEST_F(AnimatorTest, PlayingAgainRestartsTheStateAndItsEvents) {
    animator->play("burst");
    // The clip lasts 0.3 s, so each half second plays it to the end and yields three marks; index
    // 3 is the first mark of the second pass.
    run(0.5f, 1.0f / 60);
    animator->play("burst");
    run(0.5f, 1.0f / 60);
    EXPECT_EQ(marks().size(), 6u);
    EXPECT_EQ(marks()[3], Value(std::string("a")));
}

// One row of the speed table: the state to play, the animator's own speed, the seconds to run, and
// the state time expected afterwards.
struct SpeedCase {
    const char* state;
    float animatorSpeed;
    float seconds;
    double stateTime;
};

class Speeds : public AnimatorTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(Speeds, StateTimeIsSecondsTimesStateSpeedTimesAnimatorSpeed) {
    const SpeedCase& c = GetParam();
    animator->play(c.state);
    animator->speed = c.animatorSpeed;
    // Spent on entry, so that all of the seconds that follow count towards the state time.
    world->frame(1.0f / 60); // entry
    run(c.seconds, 1.0f / 60);
    EXPECT_NEAR(animator->stateTime(), c.stateTime, 1e-4);
}

// The state "double" runs at twice the speed: 0.4 s gives 0.8, and an animator speed of 0.5 brings
// that back to 0.4. A negative speed holds the state at 0 instead of running it backwards. Two
// seconds of "double" would be 4, but the clip ends at 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Speeds,
    ::testing::Values(SpeedCase{"once", 1, 0.4f, 0.4}, SpeedCase{"double", 1, 0.4f, 0.8},
                      SpeedCase{"double", 0.5f, 0.4f, 0.4}, SpeedCase{"once", 0, 0.4f, 0.0},
                      SpeedCase{"once", -1, 0.4f, 0.0},
                      SpeedCase{"double", 1, 2.0f, 1.0})); // one-shots stop at the end

TEST_F(AnimatorTest, ScaledAnimatorsStopAtTimeScaleZeroAndUnscaledOnesGoOn) {
    GameObject* menu = world->createObject("menu");
    auto* menuRecorder = static_cast<Recorder*>(menu->addComponent("Recorder"));
    auto* menuAnimator = static_cast<Animator*>(menu->addComponent("Animator"));
    menuAnimator->setController("anim/test");
    menuAnimator->unscaledTime = true;

    animator->play("once");
    menuAnimator->play("once");
    // Both animators enter their state before time stops, so the scaled one has already fired its
    // start event when it freezes.
    world->frame(1.0f / 60);
    world->time().timeScale = 0;
    run(2, 1.0f / 60);
    EXPECT_EQ(animator->stateTime(), 0);
    EXPECT_EQ(marks(), (std::vector<Value>{kStart}));
    EXPECT_TRUE(menuAnimator->isFinished());
    EXPECT_EQ(menuRecorder->args("onMark").size(), 5u);

    world->time().timeScale = 1;
    // The frozen state goes on from where it stood. Five marks in total means that start was not
    // fired a second time.
    run(2, 1.0f / 60);
    EXPECT_TRUE(animator->isFinished());
    EXPECT_EQ(marks().size(), 5u);
}

TEST_F(AnimatorTest, DisabledOrInactiveAnimatorsNeitherAdvanceNorFire) {
    animator->play("once");
    animator->setEnabled(false);
    run(2, 1.0f / 60);
    EXPECT_TRUE(marks().empty());
    // Deactivated before the component is enabled again, so the animator is never enabled and
    // active together until the last step. Each switch is thereby tested alone.
    piggy->setActive(false);
    animator->setEnabled(true);
    run(2, 1.0f / 60);
    EXPECT_TRUE(marks().empty());
    piggy->setActive(true);
    // The play request outlasts both pauses: all five events arrive, the one at time 0 included.
    run(2, 1.0f / 60);
    EXPECT_EQ(marks().size(), 5u);
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateCutsTheOldStepShort) {
    animator->play("first");
    world->frame(1.0f / 60); // entry
    world->frame(0.3f);      // passes 0.1 (jump) and would pass 0.15
    EXPECT_EQ(recorder->count("jumpToSecond"), 1);
    EXPECT_EQ(animator->currentState(), "second");
    // The mark at 0.15 belongs to the state that was left, so it must not appear although the step
    // reaches past it. The new state's entry event still fires within the same frame.
    EXPECT_EQ(marks(), (std::vector<Value>{std::string("second-entry")}));
    EXPECT_EQ(animator->stateTime(), 0); // entered during the step: advances from the next frame
    run(0.5f, 1.0f / 60);
    EXPECT_EQ(marks(),
              (std::vector<Value>{std::string("second-entry"), std::string("second-late")}));
}

TEST_F(AnimatorTest, AHandlerThatKeepsReenteringItsOwnStateIsStoppedForTheFrame) {
    // "second" starts with an entry event; a handler that plays it again from that event would
    // loop for ever within one step.
    recorder->jumpTarget = "first";
    animator->play("first");
    // These small frames stop short of the jump event at 0.1, so it is the long frame that
    // triggers the re-entry.
    frames(3);
    world->frame(0.3f);
    // The upper bound shows that re-entry is cut off, the lower one that the jump happened at all;
    // the exact number is left open.
    EXPECT_LE(recorder->count("jumpToSecond"), 8);
    EXPECT_GE(recorder->count("jumpToSecond"), 1);
}

// The body's transform and colour and the eye's sprite expected at one normalised time of the pose
// clip.
struct PoseCase {
    float normalizedTime;
    Vec2 position;
    float rotation;
    Vec2 scale;
    Color color;
    const char* eye;
};

class Pose : public AnimatorTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(Pose, TracksKeyTheChildrenAndHoldWhenFrozen) {
    const PoseCase& c = GetParam();
    // Values the clip never produces: x and y must be overwritten, while z has to survive.
    body->transform().setLocalPosition({9, 9, 5});
    animator->play("pose", 0, c.normalizedTime);
    animator->speed = 0; // "go to and stop": the pose is there before any frame
    // The first pass checks the pose straight after play, with no frame run. The second checks it
    // after three frames in which the frozen animator had to undo a foreign rotation.
    for (int frame = 0; frame < 2; ++frame) {
        Transform& t = body->transform();
        EXPECT_NEAR(t.localPosition().x, c.position.x, 1e-5);
        EXPECT_NEAR(t.localPosition().y, c.position.y, 1e-5);
        EXPECT_EQ(t.localPosition().z, 5); // two-value keys leave z alone
        EXPECT_NEAR(t.localRotation(), c.rotation, 1e-4);
        EXPECT_EQ(t.localScale(), Vec3(c.scale.x, c.scale.y, 1));
        EXPECT_NEAR(bodySprite->color.r, c.color.r, 1e-5);
        EXPECT_NEAR(bodySprite->color.g, c.color.g, 1e-5);
        EXPECT_NEAR(bodySprite->color.b, c.color.b, 1e-5);
        EXPECT_NEAR(bodySprite->color.a, c.color.a, 1e-5);
        EXPECT_EQ(eyeSprite->sprite(), c.eye);
        // A frozen animator still owns what it animates.
        t.setLocalRotation(-30);
        frames(3);
    }
}

// Position runs evenly to (2, 4), so 0.25 gives (0.5, 1). Rotation climbs to 90 at the half and
// stays, giving 45 at 0.25. Scale jumps from (1, 1) to (2, 3) at the half without blending, and
// the eye is shut from 0.5 up to 0.75.
INSTANTIATE_TEST_SUITE_P(
    KeysOfPoseClip, Pose,
    ::testing::Values(
        PoseCase{0, {0, 0}, 0, {1, 1}, {1, 0, 0, 1}, "Sprites/eye/open"},
        PoseCase{0.25f, {0.5f, 1}, 45, {1, 1}, {0.75f, 0, 0.25f, 0.75f}, "Sprites/eye/open"},
        PoseCase{0.5f, {1, 2}, 90, {2, 3}, {0.5f, 0, 0.5f, 0.5f}, "Sprites/eye/shut"},
        PoseCase{0.7f, {1.4f, 2.8f}, 90, {2, 3}, {0.3f, 0, 0.7f, 0.3f}, "Sprites/eye/shut"},
        PoseCase{0.75f, {1.5f, 3}, 90, {2, 3}, {0.25f, 0, 0.75f, 0.25f}, "Sprites/eye/open"},
        PoseCase{1, {2, 4}, 90, {2, 3}, {0, 0, 1, 0}, "Sprites/eye/open"},
        PoseCase{3, {2, 4}, 90, {2, 3}, {0, 0, 1, 0}, "Sprites/eye/open"})); // one-shots clamp

// Values kept between frames (a finished one-shot, tracks whose keys all hold one value) must be
// the clip sampled at the state's time, bit for bit, every frame, also after something else
// wrote the animated properties.
class KeptPose : public AnimatorTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(KeptPose, IsTheClipSampledAtTheStateTimeEveryFrame) {
    animator->play(GetParam());
    // Taken from the animation system's own library, so the expected values come from the loaded
    // clip and not from numbers repeated here.
    const AnimationClip& clip = *world->system<AnimationSystem>()
                                     ->library()
                                     .controller("anim/test")
                                     ->find(GetParam())
                                     ->clip;
    Transform& t = body->transform();
    // 90 frames of 1/30 s last about 3 s, far beyond the one-second pose clip, so most of the
    // checks on it fall after its end.
    for (int frame = 0; frame < 90; ++frame) {
        // Happens before frames 3, 10, 17 and so on. The frame that follows must restore the
        // values, which an animator that skips writing unchanged ones would fail to do.
        if (frame % 7 == 3) { // someone else moves what the animator owns
            t.setLocalPosition({-8, 8, 0});
            t.setLocalRotation(-1);
            t.setLocalScale({5, 5, 1});
            eyeSprite->setSprite("Sprites/other");
        }
        world->frame(1.0f / 30);
        double length = clip.length;
        // Maps the state time into the clip: a looping state wraps, so 1.3 s in a 0.5 s clip
        // samples at 0.3, and a one-shot stays at the length. A rounding difference here would
        // already break the exact comparison below.
        float at = static_cast<float>(animator->isLooping()
                                          ? std::fmod(double(animator->stateTime()), length)
                                          : std::min(double(animator->stateTime()), length));
        for (const AnimTrack& track : clip.tracks) {
            float v[4];
            track.sample(at, v);
            // Compares bit patterns: unlike ==, this tells 0 from -0 and accepts no tolerance.
            auto same = [](float a, float b) {
                return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
            };
            // Transform tracks are checked on the body and sprite tracks on the eye, so a clip
            // added to this suite must animate those same objects. Other properties, such as
            // colour, are not compared.
            switch (track.property) {
            case AnimProperty::Position:
                EXPECT_TRUE(same(t.localPosition().x, v[0]) && same(t.localPosition().y, v[1]))
                    << "frame " << frame;
                break;
            case AnimProperty::Rotation:
                EXPECT_TRUE(same(t.localRotation(), v[0])) << "frame " << frame;
                break;
            case AnimProperty::Scale:
                EXPECT_TRUE(same(t.localScale().x, v[0]) && same(t.localScale().y, v[1]))
                    << "frame " << frame;
                break;
            case AnimProperty::Sprite:
                EXPECT_EQ(eyeSprite->sprite(), track.keyAt(at).sprite) << "frame " << frame;
                break;
            default:
                break;
            }
        }
    }
    // A looping state never counts as finished, while a one-shot must have ended within these 3 s.
    EXPECT_EQ(animator->isFinished(), !animator->isLooping());
}

INSTANTIATE_TEST_SUITE_P(OneShotAndHeld, KeptPose, ::testing::Values("pose", "held"));

TEST_F(AnimatorTest, PoseFollowsTheClockWhilePlaying) {
    animator->play("pose");
    world->frame(1.0f / 60); // entry
    run(0.55f, 1.0f / 60);
    // The position's x is twice the state time, so 0.55 s gives 1.1.
    EXPECT_NEAR(body->transform().localPosition().x, 1.1, 1e-4);
    EXPECT_EQ(eyeSprite->sprite(), "Sprites/eye/shut");
}

TEST_F(AnimatorTest, ClipListNamesEachClipOnceWithItsLength) {
    std::vector<std::pair<std::string, float>> got;
    for (const auto& c : animator->clips())
        got.emplace_back(c.name, c.length);
    // The list goes by clip name and not by state: the state "burst" appears as "burstClip", and
    // "once" and "loop" have no entries of their own.
    std::vector<std::pair<std::string, float>> expected = {
        {"idle", 2.0f},      {"marks", 1.0f}, {"pose", 1.0f},  {"held", 0.5f},
        {"burstClip", 0.3f}, {"first", 0.2f}, {"second", 0.5f}};
    EXPECT_EQ(got, expected);
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedOnceAndChangesNothing) {
    animator->play("once");
    log::Capture capture;
    // Asked for twice, so that the single log line below proves the repeat is silent. The state
    // already playing carries on.
    animator->play("nope");
    animator->play("nope");
    EXPECT_EQ(animator->currentState(), "once");
    EXPECT_EQ(capture.count("has no state 'nope'"), 1);
}

TEST_F(AnimatorTest, AnEventNoComponentReceivesIsLoggedOnce) {
    // Has an Animator but no Recorder, so nothing on it offers onMark. The loop passes many events
    // in 2.5 s, yet only one message may result.
    auto* lone = world->createObject("lone");
    auto* a = static_cast<Animator*>(lone->addComponent("Animator"));
    a->setController("anim/test");
    log::Capture capture;
    a->play("loop");
    run(2.5f, 1.0f / 60);
    EXPECT_EQ(capture.count("calls 'onMark', which no component"), 1);
}

TEST(AnimatorFiles, FaultsAreReportedWithFilePointerAndTheRestPlays) {
    Registry registry;
    registerCoreTypes(registry);
    registerAnimationTypes(registry);
    anim_test::registerRecorder(registry);
    World world(registry);
    world.resources().addRoot(TRUFFLO_TEST_DATA);
    installAnimation(world);
    // Must start before setController, because the faults are logged while the controller loads.
    log::Capture capture;
    GameObject* o = world.createObject("o");
    GameObject* body = world.createObject("body", o);
    auto* recorder = static_cast<Recorder*>(o->addComponent("Recorder"));
    auto* a = static_cast<Animator*>(o->addComponent("Animator"));
    a->setController("anim/broken");

    // Each text has to be logged exactly once. The path after the file name leads to the faulty
    // value: /states/0/clip/events/1, for instance, is the second event of the first state's clip.
    const char* expected[] = {
        "broken.controller.json: /states/0/clip/tracks/0/keys/1/value: expected [x, y]",
        "broken.controller.json: /states/0/clip/tracks/1/property: expected one of position",
        "broken.controller.json: /states/0/clip/events/1: the event's time is after the clip's end",
        "broken.controller.json: /states/1/name: a state named 'ok' comes earlier",
        "broken.controller.json: /defaultState: no state named 'nowhere'",
        "no clip 'anim/missing'",
        "state 'lost' has no clip and is left out",
    };
    for (const char* e : expected)
        EXPECT_EQ(capture.count(e), 1) << e;

    EXPECT_EQ(a->currentState(), "ok"); // the first state stands in for a missing default
    // Moves the body off the origin, so that the final position proves the damaged track still
    // plays with its one usable key.
    body->transform().setLocalPosition({3, 3});
    for (int i = 0; i < 90; ++i)
        world.frame(1.0f / 60);
    EXPECT_EQ(body->transform().localPosition(), Vec3(0, 0, 0)); // the track's remaining key
    // The event placed after the clip's end is dropped, and its valid neighbour fires once in the
    // 1.5 s run.
    EXPECT_EQ(recorder->args("onMark"), (std::vector<Value>{std::string("kept")}));
}

TEST_F(AnimatorTest, AMissingControllerLeavesTheAnimatorIdle) {
    log::Capture capture;
    GameObject* o = world->createObject("o");
    auto* a = static_cast<Animator*>(o->addComponent("Animator"));
    a->setController("anim/none");
    // Without a controller, play and the frames after it do nothing and add no message: the count
    // below stays at one.
    a->play("once");
    frames(2);
    EXPECT_EQ(a->currentState(), "");
    EXPECT_TRUE(a->clips().empty());
    EXPECT_EQ(capture.count("no controller 'anim/none'"), 1);
}

TEST_F(AnimatorTest, SceneFilesSetTheAnimatorsFields) {
    // The fields arrive through the scene loader and the type registry, as in a real scene, and
    // not through setters.
    auto r = SceneFile::loadSceneFromText(*world, R"({"objects": [
      {"name": "star", "components": [
        {"type": "Recorder"},
        {"type": "Animator", "controller": "anim/test", "speed": 0.5, "unscaledTime": true}]}]})",
                                          "scene.json");
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
    auto* a = world->find("star")->getComponent<Animator>();
    EXPECT_EQ(a->controller(), "anim/test");
    EXPECT_EQ(a->speed, 0.5f);
    EXPECT_TRUE(a->unscaledTime);
    EXPECT_EQ(a->currentState(), "idle");
    a->play("once");
    world->frame(1.0f / 60);
    // With time stopped, only an unscaled animator advances. One second at speed 0.5 gives 0.5;
    // ignoring the speed would give 1, and ignoring unscaledTime would give 0.
    world->time().timeScale = 0;
    run(1, 1.0f / 60);
    EXPECT_NEAR(a->stateTime(), 0.5, 1e-3);
}

} // namespace

namespace {

TEST_F(AnimatorTest, ACopiedObjectGetsItsOwnAnimatorInTheDefaultState) {
    animator->play("once");
    animator->speed = 2;
    // Copied while "once" is playing at speed 2: the copy takes over the controller and the speed,
    // but starts in the default state.
    GameObject* copy = world->instantiate(*piggy);
    auto* copied = copy->getComponent<Animator>();
    ASSERT_NE(copied, animator);
    EXPECT_EQ(copied->controller(), "anim/test");
    EXPECT_EQ(copied->speed, 2);
    EXPECT_EQ(copied->currentState(), "idle");
    // Playing from normalised time 1 poses the copy's own body at the clip's end, (2, 4), without
    // a frame. If the copy still pointed at the original's children, the last check would find
    // that body moved.
    copied->play("pose", 0, 1);
    EXPECT_EQ(copy->findChild("body")->transform().localPosition(), Vec3(2, 4, 0));
    EXPECT_EQ(body->transform().localPosition(),
              Vec3(0, 0, 0)); // the original's child is left alone
}

} // namespace
