// Start-up and main menu: the launch counters, the kids edition's first launch, the sign-in
// answered a frame later, and level 1 made current on a fresh install.

#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "engine/core/GameObject.h"
#include "menus/AutoFade.h"
#include "menus/ClassCanvasMainMenu.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassPreloader.h"
#include "services/ClassGameService.h"
#include "services/ClassLinks.h"

namespace {

class StartupTest : public menus_test::MenuWorld {
protected:
    // One launch: a new world that opens the start-up scene and lets it run to the menu.
    void launch() {
        // Prefs outlive the world, which is what lets several calls in one test act as successive
        // launches. The wait is capped at 300 frames, so a start-up that never reaches the menu
        // fails the check after it.
        makeWorld();
        ASSERT_TRUE(world->loadSceneNow("Startup"));
        for (int i = 0; i < 300 && world->activeSceneName() != "Menu"; ++i)
            frames(1);
        ASSERT_EQ(world->activeSceneName(), "Menu");
        untilFadeEnds();
    }
};

TEST_F(StartupTest, EachLaunchThatReachesTheMenuCountsOnce) {
    struct Case {
        bool clickedGlt2;
        int afterClickExpected;
    };
    for (Case c : {Case{false, 0}, Case{true, 3}}) {
        // Both cases run in one test and share the Prefs, so the counters must go back to 0 or the
        // second case would start from 3.
        Prefs::setInt(ClassPreloader::COUNT_GAME_LOADED, 0);
        Prefs::setInt(ClassPreloader::COUNT_GAME_LOADED_AFTER_CLICK_GLT2, 0);
        Prefs::setInt(ClassLinks::IsWasClickToGLT2, c.clickedGlt2 ? 1 : 0);
        for (int n = 1; n <= 3; ++n) {
            launch();
            EXPECT_EQ(ClassPreloader::GetCountGameLoaded(), n);
        }
        // The second counter moves only when the click flag is stored: three launches leave it at
        // 0 without the flag and at 3 with it.
        EXPECT_EQ(ClassPreloader::GetCountGameLoadedAfterClickToGLT2(), c.afterClickExpected);
    }
}

TEST_F(StartupTest, KidsFirstLaunchOpensLevelsAsSkippedAndTheSecondChangesNothing) {
    ClassFlags::IsKids = true;
    launch();
    EXPECT_EQ(Prefs::getInt(ClassPreloader::IS_GAME_WAS_LOADED), 1);
    for (int n = 2; n <= 79; ++n) {
        ASSERT_EQ(Prefs::getInt(Prefs::levelKey(ClassIconLevel::OpenLevel, n)), 1) << n;
        ASSERT_EQ(Prefs::getInt(Prefs::levelKey(ClassIconLevel::PassedLevel, n)), 1) << n;
        // The default of -1 tells a key saved as 0 from one never written; reading with a default
        // of 0 would hide a missing key.
        ASSERT_EQ(Prefs::getInt(Prefs::levelKey(ClassIconLevel::NoSkipLevel, n), -1), 0) << n;
    }
    EXPECT_EQ(Prefs::getInt(Prefs::levelKey(ClassIconLevel::OpenLevel, 1), -1), -1)
        << "level 1 is open without its key";
    EXPECT_TRUE(ClassFlags::IsEasyLevels);

    // The player wins level 5 by play; the next launch must not skip it again.
    Prefs::setInt(Prefs::levelKey(ClassIconLevel::NoSkipLevel, 5), 1);
    // The flag lives in memory and survives a new world, so it is cleared here; otherwise the last
    // check would pass on the first launch's value.
    ClassFlags::IsEasyLevels = false;
    launch();
    EXPECT_EQ(Prefs::getInt(Prefs::levelKey(ClassIconLevel::NoSkipLevel, 5)), 1);
    EXPECT_TRUE(ClassFlags::IsEasyLevels) << "every kids launch switches easy levels on";
}

TEST_F(StartupTest, RegularEditionWritesNoLevelKey) {
    ClassFlags::IsKids = false;
    launch();
    // A result of -1 is the default coming back, which shows that the key was never written.
    EXPECT_EQ(Prefs::getInt(Prefs::levelKey(ClassIconLevel::OpenLevel, 2), -1), -1);
    EXPECT_EQ(Prefs::getInt(ClassPreloader::IS_GAME_WAS_LOADED, -1), -1);
    EXPECT_FALSE(ClassFlags::IsEasyLevels);
}

TEST_F(StartupTest, FreshInstallMakesLevelOneCurrentAtTheMenu) {
    launch();
    EXPECT_EQ(Prefs::getInt(ClassIconLevel::NumCurrentLevel), 1);
    ASSERT_TRUE(ClassCanvasMainMenu::MainMenu);

    // A later current level is kept.
    Prefs::setInt(ClassIconLevel::NumCurrentLevel, 9);
    launch();
    EXPECT_EQ(Prefs::getInt(ClassIconLevel::NumCurrentLevel), 9);
}

TEST_F(StartupTest, SignInIsAnsweredOneFrameLater) {
    makeWorld();
    ASSERT_TRUE(world->loadSceneNow("Startup"));
    // One frame lets the preloader start, which activates the service but does not yet sign the
    // player in.
    frames(1);
    auto* preloader = world->find("Preloader")->getComponent<ClassPreloader>();
    ASSERT_NE(preloader, nullptr);
    EXPECT_TRUE(ClassGameService::isActivated());
    EXPECT_FALSE(ClassGameService::isSignedIn());

    // Asked for directly, so the test knows the exact frame of the request and can check before
    // and after the answer.
    preloader->gameCenterAutorisation();
    EXPECT_FALSE(ClassGameService::isSignedIn()) << "no answer within the asking call";
    frames(1);
    EXPECT_TRUE(ClassGameService::isSignedIn()) << "answered in the next frame";
}

TEST_F(StartupTest, UnavailableServiceLeavesThePlayerSignedOutAndTheMenuWorking) {
    ClassGameService::IsAvailable = false;
    launch();
    // An available service answers within one frame, so five more would reveal a sign-in that came
    // late.
    frames(5);
    EXPECT_FALSE(ClassGameService::isSignedIn());
    EXPECT_EQ(ClassPreloader::GetCountGameLoaded(), 1);
}

} // namespace
