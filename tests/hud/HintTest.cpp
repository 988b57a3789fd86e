// The hint: the ghost feeds the level's copy exactly the proven replay's pointer, and the
// player's level comes back bit for bit; Esc or a tap ends it and is no move; what it costs
// (paid, too few coins, free in the kids edition and after three losses in a row).

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "HudWorld.h"
#include "LevelScript.h"
#include "core/ClassCoins.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Replay.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/SortKey.h"
#include "level/ClassLevelController.h"
#include "level/HintCharge.h"
#include "level/HintSettings.h"
#include "level/LevelHint.h"
#include "level/LevelUndo.h"
#include "objects/ClassAcorn.h"
#include "shop/ClassSliderYesNoMain.h"

namespace {

using engine::ReplayEvent;
using hud_test::Move;
using hud_test::WorldState;

// The tests lean on this level's replay having exactly two moves, and the event names in the
// charge cases end in its number.
constexpr int kLevel = 10;

// What the level's systems saw of the pointer in each frame of the copy.
struct SeenPointer {
    bool held, pressed, released;
    engine::Vec2 screen;
    // Compares the screen point exactly, with no tolerance, so the slightest drift in the copy's
    // input fails the test.
    bool operator==(const SeenPointer&) const = default;
};

// Records only while a hint plays, so seen[0] belongs to the copy's first frame and the list lines
// up with what scriptPointer builds from frame 0.
class CopyInputRecorder : public engine::System {
public:
    std::vector<SeenPointer> seen;
    // Starts far above a real count, so a hint that never played cannot pass the check for 0.
    int fewestAcorns = 1 << 30;
    void pointerEvents(engine::World& world) override {
        if (!LevelHint::of(world).playing())
            return;
        const engine::Pointer& p = world.input().pointer();
        seen.push_back({p.held, p.pressed, p.released, p.screen});
        // The lowest count has to be kept here, because the level is put back once the hint ends
        // and a win of the copy can't be read afterwards.
        fewestAcorns = std::min(fewestAcorns, ClassAcorn::CountAcornsOnLevel);
    }
};

// The pointer a level sees, frame by frame, when the script plays from its load.
std::vector<SeenPointer> scriptPointer(const engine::Replay& script, const engine::Camera& camera,
                                       size_t frames) {
    std::vector<SeenPointer> out;
    // An input of its own, apart from the world's, so the expected pointer comes from the script
    // alone.
    engine::Input input;
    size_t next = 0;
    const auto& events = script.events();
    for (uint64_t f = 0; f < frames; ++f) {
        input.beginFrame();
        // `next` carries on from frame to frame, which needs the events sorted by frame. Several
        // events of one frame are all applied before the pointer is read.
        for (; next < events.size() && events[next].frame <= f; ++next) {
            // Replays hold world points while the pointer is in screen points, so the camera has
            // to show the same view as during the copy.
            const engine::Vec2 s = camera.worldToScreen(events[next].position);
            if (events[next].type == ReplayEvent::Type::Down)
                input.pointerDown(s);
            else if (events[next].type == ReplayEvent::Type::Up)
                input.pointerUp(s);
            else
                input.pointerMove(s);
        }
        const engine::Pointer& p = input.pointer();
        // One entry per frame, also without events: a press at frame 5 and a release at 9 still
        // give entries for 6 to 8.
        out.push_back({p.held, p.pressed, p.released, p.screen});
    }
    return out;
}

class Hint : public hud_test::HudWorld {
protected:
    // Builds a new world on each call, so the recorder, the frame count and the player's script
    // start over with it.
    void startLevel(int level = kLevel) {
        makeWorld(/*audio=*/true, /*physics=*/true);
        // Presses on overlapping colliders go to the one drawn on top, as in the game.
        world->system<engine::PhysicsSystem>()->pickOrder = [](const engine::GameObject& o) {
            return engine::renderSortKey(o);
        };
        useGameScenes();
        ASSERT_TRUE(world->loadSceneNow("Level_" + std::to_string(level)));
        recorder = world->addSystem<CopyInputRecorder>();
        frame_ = 0;
        script_ = engine::Replay();
    }
    // Only queues the events. Their frames count from the level's load, as frame_ does, and
    // nothing is pressed until run() gets there.
    void play(const std::vector<Move>& moves) {
        for (const Move& m : moves)
            for (const ReplayEvent& e : m)
                script_.add(e);
    }
    // One frame as the game runs it: fresh input, the player's script, `extra`, the frame.
    void run(uint64_t count, const std::function<void()>& extra = {}) {
        for (uint64_t i = 0; i < count; ++i, ++frame_) {
            world->input().beginFrame();
            script_.apply(*world, frame_);
            // Comes after the script and before the frame, so input given here counts for this
            // very frame.
            if (extra)
                extra();
            world->frame(1.0f / 60.0f);
        }
    }
    engine::Vec2 hintButton() {
        engine::GameObject* button = world->find("levelMenu/butHint");
        EXPECT_NE(button, nullptr);
        // EXPECT_NE doesn't leave the function, so a missing button has to be caught before it is
        // used.
        if (!button)
            return {};
        const engine::Vec3 p = button->transform().position();
        return {p.x, p.y};
    }
    // Presses the hint button from frame `at`; the click is in the frame the press ends.
    // Returns the level's state at the end of that frame, as the copy begins after it.
    WorldState pressHint(uint64_t at) {
        const Move press = hud_test::tap(at, hintButton());
        play({press});
        // Stops just short of the release: a press at 30 is let go at 32, so frames 30 and 31 run
        // here and 32 below. The counts are unsigned, so a release frame already behind frame_
        // would wrap around.
        run(press.back().frame - frame_);
        WorldState before;
        // Has to be set up before the release frame runs; once run(1) is back, the copy may
        // already stand in the level's place.
        world->afterFrame([&](engine::World& w) { before = hud_test::stateOf(w); });
        run(1);
        return before;
    }
    // Frames until the hint is over; how many, or -1.
    int runWhileHint(const std::function<void()>& extra = {}, int limit = 3000) {
        for (int i = 1; i <= limit; ++i) {
            run(1, extra);
            // Looked at after the frame, so the result is 1 when no hint was active at all.
            if (!LevelHint::of(*world).active())
                return i;
        }
        return -1;
    }
    HintSettings settings() { return HintSettings::of(*world); }
    void setCoins(int coins) {
        Prefs::setInt(ClassCoins::SAVE_COINS, coins);
        ClassCoins::forget(); // loaded again on next use
    }

    CopyInputRecorder* recorder = nullptr;
    engine::Replay script_;
    // The next frame to run, counted from the load. It goes on while a hint plays, so it can be
    // ahead of the attempt's own frame count.
    uint64_t frame_ = 0;
};

TEST_F(Hint, TheGhostPlaysTheProvenReplayOnACopyAndTheLevelComesBackBitForBit) {
    startLevel();
    // Exactly one hint's worth, so a paid hint must leave 0.
    setCoins(settings().price);
    const std::vector<Move> proven = hud_test::provenMoves(kLevel);
    ASSERT_EQ(proven.size(), 2u);
    play({proven[0]}); // the player ties the first rope
    // frame_ is still 0, so this runs past the release of the first move and seven frames more.
    run(proven[0].back().frame + 8);
    const size_t moves = LevelUndo::of(*world).moveCount();
    const int eatenEver = ClassAcorn::GetCountEated();
    ASSERT_EQ(moves, 1u);

    const WorldState before = pressHint(frame_);
    ASSERT_TRUE(LevelHint::of(*world).active());
    const int frames = runWhileHint();
    ASSERT_GT(frames, 0) << "the copy ends by itself";

    EXPECT_EQ(hud_test::stateOf(*world), before) << "the level stands where the player left it";
    EXPECT_FALSE(before.bodies.empty());
    EXPECT_EQ(LevelUndo::of(*world).moveCount(), moves) << "the hint's press is no move";
    EXPECT_EQ(ClassCoins::Instance().getCoins(), ClassFlags::IsKids ? settings().price : 0)
        << "the price was taken, but in the kids edition";
    EXPECT_EQ(ClassAcorn::GetCountEated(), eatenEver) << "the copy's acorns are not counted";

    const engine::Replay solution = hud_test::provenReplay(kLevel);
    // Entry i is frame i of the copy, so a script whose last event is at frame 200 needs at least
    // 201 entries.
    ASSERT_GT(recorder->seen.size(), solution.lastFrame()) << "the copy saw the whole script";
    EXPECT_EQ(recorder->seen, scriptPointer(solution, *world->mainCamera(), recorder->seen.size()));
    EXPECT_EQ(recorder->fewestAcorns, 0) << "the solution won the copy";

    // The attempt goes on from there: the second proven rope, at its own moment of the
    // attempt, wins it as it wins the proven run.
    Move second = proven[1];
    const uint64_t attemptFrame = LevelUndo::of(*world).frameCount();
    // The second move must still lie ahead in the attempt, or it could not be played at its proven
    // moment.
    ASSERT_LT(attemptFrame, second.front().frame);
    // Moves the replay's frames onto frame_, which also counted the hint. With the attempt at 120
    // and frame_ at 500, an event of frame 150 is played at 530.
    const uint64_t shift = frame_ - attemptFrame;
    for (ReplayEvent& e : second)
        e.frame += shift;
    play({second});
    // Leaves 400 frames after the release for the acorns to be eaten.
    run(second.back().frame - frame_ + 400);
    EXPECT_EQ(ClassAcorn::CountAcornsOnLevel, 0);
}

// On every shipped level the hint's copy is the proven run: its solution wins it.
TEST_F(Hint, OnEveryLevelTheCopyIsWonByItsSolution) {
    int shown = 0;
    for (int level = 1; level <= ClassFlags::CountLevels; ++level) {
        const std::filesystem::path replay = std::filesystem::path(TRUFFLO_DATA_DIR) / "replays" /
                                             ("Level_" + std::to_string(level) + ".json");
        const std::filesystem::path scene = std::filesystem::path(TRUFFLO_DATA_DIR) / "scenes" /
                                            ("Level_" + std::to_string(level) + ".json");
        // Levels lacking a replay or a scene are passed over; the count at the end keeps the test
        // from passing with hardly a level played.
        if (!std::filesystem::exists(replay) || !std::filesystem::exists(scene))
            continue;
        SCOPED_TRACE("level " + std::to_string(level));
        // Set before the load, so levels with an easy variant are played in that variant.
        ClassFlags::IsKids = true; // free
        startLevel(level);
        run(30);
        const WorldState before = pressHint(frame_);
        ASSERT_TRUE(LevelHint::of(*world).active());
        ASSERT_GT(runWhileHint(), 0);
        EXPECT_EQ(recorder->fewestAcorns, 0) << "the solution wins the copy";
        const WorldState after = hud_test::stateOf(*world);
        EXPECT_EQ(after, before);
        // The whole states are long, so only the first differing body is printed, and the ropes
        // apart from it. The shorter length bounds the loop in case bodies were lost or added.
        if (after != before) {
            for (size_t i = 0; i < std::min(after.bodies.size(), before.bodies.size()); ++i)
                if (after.bodies[i] != before.bodies[i]) {
                    ADD_FAILURE() << before.bodies[i] << "\n" << after.bodies[i];
                    break;
                }
            EXPECT_EQ(after.ropes, before.ropes);
        }
        ++shown;
    }
    EXPECT_GT(shown, 30);
}

enum class Ender { Escape, Tap };

class HintEnds : public Hint, public ::testing::WithParamInterface<Ender> {};

TEST_P(HintEnds, EscOrATapEndsTheGhostAndIsNoMove) {
    startLevel();
    setCoins(settings().price);
    run(30);
    const WorldState before = pressHint(frame_);
    const engine::Replay solution = hud_test::provenReplay(kLevel);
    // Five frames after the first press: with a press at 40, the copy runs frames 0 to 44 and is
    // then stopped with the pointer down.
    const uint64_t midMove = solution.events().front().frame + 5;
    run(midMove); // into the copy's first drag
    ASSERT_TRUE(LevelHint::of(*world).playing());
    engine::Vec2 pointer;
    // Ends up with the last position the script gave before midMove, which is where the ghost's
    // pointer is now.
    for (const ReplayEvent& e : solution.events())
        if (e.frame < midMove)
            pointer = e.position;
    const engine::Vec2 tip = LevelHint::of(*world).ghost().fingerTip();
    EXPECT_NEAR(tip.x, pointer.x, 1e-3) << "the finger's tip is on the ghost's pointer";
    EXPECT_NEAR(tip.y, pointer.y, 1e-3);
    const engine::Vec2 somewhere = world->mainCamera()->worldToScreen({-2.0f, 0.5f});
    // Lets the key or the press go in once only, even if the hint should run on for more frames.
    bool given = false;
    const int frames = runWhileHint([&] {
        if (given)
            return;
        given = true;
        if (GetParam() == Ender::Escape)
            world->input().keyDown(LevelHint::kEscapeKey);
        else
            world->input().pointerDown(somewhere);
    });
    EXPECT_EQ(frames, 1) << "over at the end of that frame";
    EXPECT_EQ(hud_test::stateOf(*world), before);
    EXPECT_EQ(LevelUndo::of(*world).moveCount(), 0u) << "the tap that ended it is no move";
    // Checked up to the length the copy reached. A tap that leaked into it would show as a
    // different screen point.
    EXPECT_EQ(recorder->seen, scriptPointer(solution, *world->mainCamera(), recorder->seen.size()))
        << "the player's input never reached the copy";
    // The finger lifts only after the hint is over, and this release must not be taken for a move
    // of the player's either.
    run(1, [&] { world->input().pointerUp(somewhere); });
    EXPECT_EQ(LevelUndo::of(*world).moveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Enders, HintEnds, ::testing::Values(Ender::Escape, Ender::Tap));

struct ChargeCase {
    const char* name;
    bool kids;
    int coinsOverPrice; // coins = price + this (never below 0)
    int losses;         // losses of the level in a row
    bool shows;
    int coinsTaken;    // in prices
    bool dialog;       // the "not enough" dialog
    // Null means no CLICK_HINT line may appear in the log at all.
    const char* event; // analytics, regular edition
};

class HintCharges : public Hint, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(HintCharges, CoinsAreTakenOnlyWhenTheHintIsNotFree) {
    const ChargeCase c = GetParam();
    ClassFlags::IsKids = c.kids; // before the level loads: the kids edition plays easy levels
    startLevel();
    const int price = settings().price;
    ASSERT_GT(price, 0);
    const int coins = std::max(0, price + c.coinsOverPrice);
    setCoins(coins);
    // Written straight to the save under the level's own key, which spares playing and losing the
    // level that often.
    Prefs::setInt(Prefs::levelKey(HintCharge::LOSSES_IN_A_ROW, kLevel), c.losses);
    run(30);
    // Opened before the press so that it catches what the click logs.
    engine::log::Capture log;
    pressHint(frame_);
    EXPECT_EQ(LevelHint::of(*world).active(), c.shows);
    EXPECT_EQ(ClassCoins::Instance().getCoins(), coins - c.coinsTaken * price);
    EXPECT_EQ(static_cast<bool>(ClassSliderYesNoMain::SliderYesNoMain), c.dialog);
    if (!ClassFlags::IsKids && c.event) {
        EXPECT_TRUE(log.contains(std::string("what=") + c.event + "   where=LEVEL")) << c.event;
    }
    if (!c.event) {
        EXPECT_FALSE(log.contains("what=CLICK_HINT"));
    }
    // Plays a shown hint to its end. Where none was shown it returns 1, so this holds for the
    // refused case too.
    EXPECT_GE(runWhileHint(), 0);
}

// The cases sit on both edges: coins equal to the price are enough and one less is not; two losses
// still cost the price and three make it free even with a coin too few.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintCharges,
    ::testing::Values(ChargeCase{"Enough", false, 100, 0, true, 1, false, "CLICK_HINT_10"},
                      ChargeCase{"Exactly", false, 0, 2, true, 1, false, "CLICK_HINT_10"},
                      ChargeCase{"NotEnough", false, -1, 2, false, 0, true, nullptr},
                      ChargeCase{"FreeAfterThreeLosses", false, -1, 3, true, 0, false,
                                 "CLICK_HINT_FREE_10"},
                      ChargeCase{"Kids", true, -1, 0, true, 0, false, nullptr}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Hint, FreeAfterThreeLossesInARowOfThatLevelAndAWinStartsTheCountAgain) {
    ClassFlags::IsKids = false;
    startLevel();
    const HintSettings s = settings();
    ASSERT_EQ(s.freeAfterLossesInARow, 3);
    // Loads the scene anew each time, as an attempt counts one loss at most.
    auto lose = [&] {
        ASSERT_TRUE(world->loadSceneNow("Level_" + std::to_string(kLevel)));
        frames(2);
        ClassLevelController* level = ClassLevelController::LevelController.get();
        ASSERT_NE(level, nullptr);
        level->levelLose();
        level->levelLose(); // one loss per attempt
    };
    for (int losses = 1; losses <= 3; ++losses) {
        lose();
        EXPECT_EQ(HintCharge::LossesInARow(kLevel), losses);
        EXPECT_EQ(HintCharge::IsFree(kLevel, s), losses >= 3) << losses << " losses";
    }
    EXPECT_FALSE(HintCharge::IsFree(kLevel - 1, s)) << "counted per level";

    ASSERT_TRUE(world->loadSceneNow("Level_" + std::to_string(kLevel)));
    frames(2);
    ClassLevelController::LevelController->levelPassed(1);
    EXPECT_EQ(HintCharge::LossesInARow(kLevel), 0);
    EXPECT_FALSE(HintCharge::IsFree(kLevel, s));
    lose();
    lose();
    // Without the reset by the win the count would now be 3 + 2 = 5 and the hint free.
    EXPECT_FALSE(HintCharge::IsFree(kLevel, s)) << "two losses after the win";
}

TEST(HintSettingsFile, BadValuesKeepTheDefaults) {
    // The process id keeps test runs going on at the same time from writing each other's file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("trufflo-hint-" + std::to_string(::getpid()));
    struct Case {
        const char* text;
        int price, losses;
    };
    const HintSettings d;
    // Each field falls back by itself: the price 1.5 is refused while the 2 beside it is kept.
    // Text that is no object at all leaves both defaults.
    for (const Case& c : {Case{R"({"price": 250, "freeAfterLossesInARow": 5})", 250, 5},
                          Case{R"({"price": -3})", d.price, d.freeAfterLossesInARow},
                          Case{R"({"price": 1.5, "freeAfterLossesInARow": 2})", d.price, 2},
                          Case{R"([1, 2])", d.price, d.freeAfterLossesInARow},
                          Case{"not json", d.price, d.freeAfterLossesInARow}}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is loaded.
        std::ofstream(file) << c.text;
        engine::log::Capture log;
        const HintSettings s = HintSettings::load(file);
        EXPECT_EQ(s.price, c.price) << c.text;
        EXPECT_EQ(s.freeAfterLossesInARow, c.losses) << c.text;
    }
    std::filesystem::remove(file);
}

} // namespace
