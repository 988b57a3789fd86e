// Undo of the last move: the level rebuilt from the player's own input stands bit for bit where
// playing only the kept moves leaves it, after any number of moves and after a loss.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudWorld.h"
#include "LevelScript.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Replay.h"
#include "level/ClassLevelController.h"
#include "level/LevelUndo.h"
#include "objects/ClassAcorn.h"

namespace {

using engine::ReplayEvent;
using hud_test::Move;
using hud_test::provenMoves;
using hud_test::stateOf;
using hud_test::swipe;
using hud_test::tap;
using hud_test::WorldState;

class Undo : public hud_test::HudWorld {
protected:
    void startLevel(int level) {
        makeWorld(false, true);
        useGameScenes();
        ASSERT_TRUE(world->loadSceneNow("Level_" + std::to_string(level)));
        frame_ = 0;
    }
    void play(const std::vector<Move>& moves) {
        script_ = engine::Replay();
        for (const Move& m : moves)
            for (const ReplayEvent& e : m)
                script_.add(e);
    }
    // Frames of the level as the game runs them: fresh input, the script, the frame.
    void run(uint64_t count) {
        for (uint64_t i = 0; i < count; ++i, ++frame_) {
            world->input().beginFrame();
            script_.apply(*world, frame_);
            world->frame(1.0f / 60.0f);
        }
    }
    void runTo(uint64_t frame) { run(frame - frame_); }
    LevelUndo& undo() { return LevelUndo::of(*world); }

    engine::Replay script_;
    uint64_t frame_ = 0;
};

// Level 10: its two proven ropes, with presses into the empty sky and grass before, between
// and after them, at the proven moves' own frames.
std::vector<Move> fiveMoves() {
    std::vector<Move> proven = provenMoves(10);
    EXPECT_EQ(proven.size(), 2u);
    if (proven.size() != 2)
        return {};
    const uint64_t start = proven[0].front().frame, end = proven[0].back().frame;
    EXPECT_GE(start, 10u);
    EXPECT_GE(proven[1].front().frame, end + 24) << "room for two presses between the ropes";
    return {tap(start - 10, {-2.0f, 0.5f}), proven[0],
            swipe(end + 3, {-5.0f, -2.0f}, {-3.0f, -2.5f}, 10), tap(end + 18, {-2.5f, 1.0f}),
            proven[1]};
}

TEST_F(Undo, AfterOneTwoAndFiveMovesTheLevelIsWhereTheKeptMovesLeaveIt) {
    const std::vector<Move> all = fiveMoves();
    for (size_t made : {1u, 2u, 5u}) {
        SCOPED_TRACE("moves made: " + std::to_string(made));
        std::vector<Move> moves(all.begin(), all.begin() + made);
        const uint64_t undoneAt = moves.back().front().frame;
        const uint64_t askAt = moves.back().back().frame + 20;

        startLevel(10);
        play(moves);
        runTo(askAt);
        ASSERT_EQ(undo().moveCount(), made);
        const WorldState before = stateOf(*world);
        const int eatenEver = ClassAcorn::GetCountEated();
        ASSERT_TRUE(undo().undo(*world));
        run(1); // the rebuild runs at the end of this frame
        EXPECT_EQ(ClassAcorn::GetCountEated(), eatenEver) << "acorns eaten again are not counted";
        EXPECT_EQ(undo().moveCount(), made - 1);
        EXPECT_EQ(undo().frameCount(), undoneAt);
        const WorldState undone = stateOf(*world);

        startLevel(10);
        play(std::vector<Move>(moves.begin(), moves.end() - 1));
        runTo(undoneAt);
        const WorldState kept = stateOf(*world);

        EXPECT_FALSE(undone.bodies.empty());
        EXPECT_EQ(undone, kept);
        if (moves.back().size() > 3) { // a cut changes the level: the undo really went back
            EXPECT_NE(before, undone);
        }
    }
}

TEST_F(Undo, TheHudButtonUndoesAndItsOwnPressIsNoMove) {
    const std::vector<Move> proven = provenMoves(10);
    ASSERT_FALSE(proven.empty());
    startLevel(10);
    play({proven[0]});
    runTo(proven[0].back().frame + 30);
    ASSERT_EQ(undo().moveCount(), 1u);
    engine::GameObject* button = world->find("levelMenu/butUndo");
    ASSERT_NE(button, nullptr);
    engine::Vec3 p = button->transform().position();
    engine::Vec2 screen = world->mainCamera()->worldToScreen({p.x, p.y});
    world->input().beginFrame();
    world->input().pointerDown(screen);
    world->frame(1.0f / 60.0f);
    world->input().beginFrame();
    world->input().pointerUp(screen);
    world->frame(1.0f / 60.0f);
    EXPECT_EQ(undo().moveCount(), 0u);
    EXPECT_EQ(undo().frameCount(), proven[0].front().frame);
}

// An acorn eaten before the undone move is eaten again by the rebuild: it counts once.
TEST_F(Undo, AnAcornEatenBeforeTheUndoneMoveCountsOnce) {
    for (int level : {3, 5, 8, 9, 10, 14, 15}) {
        const std::vector<Move> proven = provenMoves(level);
        if (proven.size() < 2)
            continue;
        startLevel(level);
        play(proven);
        run(1); // the acorns count themselves in as they start
        const int acorns = ClassAcorn::CountAcornsOnLevel;
        runTo(proven.back().front().frame - 1);
        if (ClassAcorn::CountAcornsOnLevel == acorns || ClassAcorn::CountAcornsOnLevel <= 0)
            continue; // no acorn eaten before the last move here
        SCOPED_TRACE("level " + std::to_string(level));
        runTo(proven.back().back().frame + 2);
        const int eatenEver = ClassAcorn::GetCountEated();
        ASSERT_TRUE(undo().undo(*world));
        run(1);
        EXPECT_LT(ClassAcorn::CountAcornsOnLevel, acorns) << "the rebuild ate it again";
        EXPECT_EQ(ClassAcorn::GetCountEated(), eatenEver);
        return;
    }
    GTEST_SKIP() << "no level of the list eats an acorn before its last move";
}

TEST_F(Undo, UndoAgainAndAgainGoesBackOneMoveEachTime) {
    const std::vector<Move> all = fiveMoves();
    startLevel(10);
    play(all);
    runTo(all.back().back().frame + 20);
    ASSERT_EQ(undo().moveCount(), 5u);
    for (size_t left = 4; left + 1 > 0; --left) {
        ASSERT_TRUE(undo().undo(*world)) << left;
        run(1);
        EXPECT_EQ(undo().moveCount(), left);
        EXPECT_EQ(undo().frameCount(), all[left].front().frame);
    }
    EXPECT_FALSE(undo().undo(*world)) << "nothing left to take back";
    const WorldState none = stateOf(*world);
    startLevel(10);
    runTo(all[0].front().frame);
    EXPECT_EQ(none, stateOf(*world));
}

} // namespace

namespace {

class UndoLoss : public Undo {};

TEST_F(UndoLoss, CtrlZAfterALossTakesBackTheFatalMoveInsteadOfTheRestart) {
    const std::vector<Move> proven = provenMoves(10);
    ASSERT_EQ(proven.size(), 2u);
    // Level 10 forgives every move we tried, so the loss comes the way a lost acorn reports
    // it, right after the last move: the controller's acornLose.
    const Move fatal = tap(proven[0].back().frame + 10, {-2.0f, 0.5f});
    const std::vector<Move> moves = {proven[0], fatal};

    startLevel(10);
    play(moves);
    runTo(fatal.back().frame + 5);
    ClassLevelController::LevelController->acornLose();
    run(60);
    ASSERT_TRUE(ClassLevelController::LevelController->isLevelLose);
    ASSERT_EQ(undo().moveCount(), 2u);

    world->input().beginFrame();
    world->input().undoDown(); // Ctrl+Z
    world->frame(1.0f / 60.0f);
    ++frame_;
    ASSERT_TRUE(ClassLevelController::LevelController);
    EXPECT_FALSE(ClassLevelController::LevelController->isLevelLose);
    EXPECT_FALSE(ClassLevelController::IsGamePlayPause);
    EXPECT_EQ(undo().moveCount(), 1u);
    const WorldState undone = stateOf(*world);
    const engine::Ref<ClassLevelController> rebuilt = ClassLevelController::LevelController;

    // No restart follows: the loss's wait went with the old attempt.
    script_ = engine::Replay();
    run(400);
    EXPECT_TRUE(rebuilt) << "the level was not loaded again";
    EXPECT_FALSE(ClassLevelController::LevelController->isLevelLose);
    EXPECT_EQ(undo().moveCount(), 1u);

    startLevel(10);
    play({moves[0]});
    runTo(fatal.front().frame);
    EXPECT_EQ(undone, stateOf(*world));
}

} // namespace
