// The complete dialog in a real level: pressing its buttons on screen leads through the fader
// to a replay of the level or, with the no-selector switch, to the next level.

#include <gtest/gtest.h>

#include "HudWorld.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "engine/core/Camera.h"
#include "level/ClassLevelController.h"
#include "level/ClassSliderCompleteLevel.h"
#include "menus/AutoFade.h"
#include "services/ClassAchievements.h"

namespace {

class LevelFlow : public hud_test::HudWorld {
protected:
    ClassSliderCompleteLevel& passLevelOne() { return passLevel("Level_1"); }
    void startLevel(const char* scene) {
        makeWorld(false, true);
        useGameScenes();
        EXPECT_TRUE(world->loadSceneNow(scene));
        frames(2);
        EXPECT_TRUE(ClassLevelController::LevelController);
    }
    ClassSliderCompleteLevel& passLevel(const char* scene) {
        startLevel(scene);
        ClassLevelController::LevelController->levelWinFromSkip();
        EXPECT_GT(framesUntil([&] {
                      auto* d = find<ClassSliderCompleteLevel>();
                      return d && d->isStopedInCenterWas;
                  }),
                  0);
        return *find<ClassSliderCompleteLevel>();
    }
    // Presses and releases the pointer over the object, as a player's tap.
    void tap(const char* path) {
        engine::GameObject* o = world->find(path);
        ASSERT_NE(o, nullptr) << path;
        engine::Vec3 p = o->transform().position();
        engine::Vec2 screen = world->mainCamera()->worldToScreen({p.x, p.y});
        world->input().pointerDown(screen);
        frames(1);
        world->input().pointerUp(screen);
        frames(1);
    }
    // Frames until a level controller of a freshly loaded `scene` runs. The old controller is
    // held by a Ref: a new one may well reuse its address.
    int framesUntilScene(const char* scene, const engine::Ref<ClassLevelController>& old) {
        return framesUntil(
            [&] {
                return world->activeSceneName() == scene && ClassLevelController::LevelController &&
                       !old;
            },
            600);
    }
};

TEST_F(LevelFlow, RestartPlaysTheLevelAgainThroughTheFader) {
    passLevelOne();
    engine::Ref<ClassLevelController> old = ClassLevelController::LevelController.get();
    tap("sliderCompleteLevel/PanelMove/butRestart");
    EXPECT_TRUE(AutoFade::Fading()) << "through the fader";
    EXPECT_GT(framesUntilScene("Level_1", old), 0);
    EXPECT_GT(framesUntil([&] { return world->time().timeScale == 1.0f; }, 200), 0);
}

TEST_F(LevelFlow, NextWithoutTheSelectorReachesLevelTwo) {
    ClassFlags::IsNextLevelWithNoSelector = true;
    passLevelOne();
    engine::Ref<ClassLevelController> old = ClassLevelController::LevelController.get();
    tap("sliderCompleteLevel/PanelMove/butNext");
    EXPECT_GT(framesUntilScene("Level_2", old), 0);
}

TEST_F(LevelFlow, TenthLevelAchievementWhenTheDialogRestsNotWhenPassed) {
    startLevel("Level_10");
    ClassLevelController::LevelController->levelWinFromSkip();
    EXPECT_EQ(Prefs::getInt("PassedLevel10"), 1) << "the level is passed";
    EXPECT_EQ(Prefs::getInt(ClassAchievements::BIT_10_LEVELS), 0);
    ASSERT_GT(framesUntil([&] { return find<ClassSliderCompleteLevel>() != nullptr; }, 20), 0);
    ClassSliderCompleteLevel& complete = *find<ClassSliderCompleteLevel>();
    ASSERT_GT(framesUntil([&] { return complete.isWaitABitWas; }, 100), 0);
    EXPECT_EQ(Prefs::getInt(ClassAchievements::BIT_10_LEVELS), 0);
    ASSERT_GT(framesUntil([&] { return complete.isStopedInCenterWas; }, 200), 0);
    EXPECT_EQ(Prefs::getInt(ClassAchievements::BIT_10_LEVELS), 1);
}

} // namespace
