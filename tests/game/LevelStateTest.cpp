// LevelState, the running level as the folders below level/ see it: the controller behind it,
// the statics it shares with ClassLevelController, and no level between levels.

#include <gtest/gtest.h>

#include "SpineWorld.h"
#include "core/ClassBaseGameObject.h"
#include "core/LevelState.h"
#include "engine/core/GameObject.h"
#include "level/ClassLevelController.h"

namespace {

class LevelStateTest : public spine_test::SpineWorld {};

TEST_F(LevelStateTest, TheRunningControllerIsReachedThroughLevelStateAndGoesWithItsScene) {
    makeWorld();
    useTestScenes();
    ASSERT_TRUE(world->loadSceneNow("Level_5"));
    frames(1);
    ClassLevelController* controller = ClassLevelController::LevelController.get();
    ASSERT_TRUE(controller);
    EXPECT_EQ(LevelState::running(), controller);
    EXPECT_EQ(&LevelState::NumLevel, &ClassLevelController::NumLevel);
    EXPECT_EQ(LevelState::NumLevel, world->activeSceneIndex());

    // A lower folder's call lands on the level's own operation.
    LevelState::running()->levelWinFromSkip();
    EXPECT_TRUE(controller->isLevelPassed);
    EXPECT_TRUE(LevelState::IsGamePlayPause);

    ASSERT_TRUE(world->loadSceneNow("Menu"));
    EXPECT_EQ(LevelState::running(), nullptr);
}

TEST_F(LevelStateTest, ARunningLevelThatIsNoControllerIsNoLevelState) {
    makeWorld();
    auto* other = world->createObject("limits")->addComponent<ClassBaseGameObject>();
    ClassBaseGameObject::RunningLevel = other;
    EXPECT_EQ(LevelState::running(), nullptr);
    ClassBaseGameObject::RunningLevel.reset();
    EXPECT_EQ(LevelState::running(), nullptr);
}

TEST_F(LevelStateTest, ResetLevelStaticsClearsThePointerState) {
    LevelState::isMouseDown = true;
    LevelState::resetLevelStatics();
    EXPECT_FALSE(ClassLevelController::isMouseDown);
}

} // namespace
