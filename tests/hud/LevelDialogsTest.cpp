// The pause and level-complete dialogs: when they slide in, what they stop and resume, the
// complete dialog's side panels, its between-levels ad and its achievements.

#include <gtest/gtest.h>

#include "HudWorld.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/tween/TweenSystem.h"
#include "level/ClassLevelController.h"
#include "level/ClassLevelMenu.h"
#include "level/ClassSliderCompleteLeft.h"
#include "level/ClassSliderCompleteLevel.h"
#include "level/ClassSliderCompleteRight.h"
#include "level/ClassSliderPause.h"
#include "services/AdService.h"
#include "services/ClassAchievements.h"

namespace {

using hud_test::HudWorld;

// Shared steps for opening a dialog over a level's HUD and following it until it rests in the
// center.
class Dialogs : public HudWorld {
protected:
    // A level's HUD at level `level`, then the dialog made from its resource.
    template <class T> T& open(const char* resource, int level) {
        // Builds a new world on every call, so a test may open a dialog several times. The level
        // number is set before the menu and the dialog are created. No frame runs after the dialog
        // is made, which lets the caller look at it before its first frame.
        makeWorld();
        ClassLevelController::NumLevel = level;
        ClassLevelMenu::Instance();
        frames(2);
        world->instantiate(resource);
        T* dialog = find<T>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // The frame (counted from the dialog's first) on which it takes its full size.
    int slideInFrame(ClassBaseMenuSlider& d) {
        // The dialog's scale is zero until it begins to slide in. Counting starts with this call,
        // so a caller that has already run frames of the dialog must add them.
        return framesUntil([&] { return d.transform().localScale().x > 0; }, 200);
    }
    // Waits for the flag that the dialog sets on reaching the center; if 300 frames are not
    // enough, the assertion fails here and the test itself goes on.
    void runUntilAtRest(ClassBaseMenuSlider& d) {
        ASSERT_GT(framesUntil([&] { return d.isStopedInCenterWas; }, 300), 0);
    }
};

TEST_F(Dialogs, PauseStopsPhysicsAtOnceSlidesInOnTheSeventhFrameAndResumesWhenGone) {
    auto& pause = open<ClassSliderPause>("sliderPause", 5);
    EXPECT_TRUE(ClassLevelController::IsGamePlayPause) << "input gate closed when created";
    frames(1);
    EXPECT_EQ(world->time().timeScale, 0.0f) << "stopped on its first frame";
    // Taken after the first frame, because that is the frame on which the dialog stops time. The
    // count advances even though this world has no physics system installed, and the last check of
    // the test relies on that.
    const uint64_t steps = fixedSteps();
    // One frame has already run, so the helper has to return 6 for the seventh frame.
    EXPECT_EQ(slideInFrame(pause) + 1, 7);
    runUntilAtRest(pause);
    EXPECT_EQ(fixedSteps(), steps) << "no physics while the dialog is up";
    EXPECT_NEAR(pause.transform().position().y, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(pause.panelRender->getAlpha(), 0.95f);
    EXPECT_TRUE(pause.coinsСounter->activeSelf());
    ClassLevelMenu& menu = ClassLevelMenu::Instance();
    EXPECT_FALSE(menu.butPause->enabled);

    // Closing happens in two stages. The HUD buttons return during the click, but the time scale
    // stays 0 until the dialog object is gone, so the level does not run on behind a dialog that
    // is still leaving.
    pause.clickClose();
    EXPECT_TRUE(menu.butPause->enabled) << "HUD buttons come back as the dialog starts to leave";
    EXPECT_FALSE(pause.coinsСounter->activeSelf());
    frames(20);
    EXPECT_EQ(world->time().timeScale, 0.0f) << "still leaving";
    EXPECT_EQ(fixedSteps(), steps);
    EXPECT_GT(framesUntil([&] { return world->find("sliderPause") == nullptr; }, 120), 0);
    EXPECT_EQ(world->time().timeScale, 1.0f);
    EXPECT_FALSE(ClassLevelController::IsGamePlayPause);
    frames(5);
    EXPECT_GT(fixedSteps(), steps);
}

TEST_F(Dialogs, PauseNextButtonFollowsItsFlag) {
    for (bool shown : {false, true}) {
        // Set before the dialog is created. makeWorld does not reset the class flags, so the value
        // lasts through open.
        ClassFlags::IsShowNextInPause = shown;
        auto& pause = open<ClassSliderPause>("sliderPause", 5);
        frames(1);
        ASSERT_TRUE(pause.butNext);
        EXPECT_EQ(pause.butNext->gameObject().activeSelf(), shown);
    }
}

// What one level should show: the frame on which the dialog appears, counted from its first,
// whether the coin counter is visible at rest, and whether the side panels slide in.
struct CompleteCase {
    int level;
    int slideInFrame;
    bool coinsAtRest;
    bool sidePanelsMove;
};

class CompleteDialog : public Dialogs, public ::testing::WithParamInterface<CompleteCase> {};

// Runs the dialog frame by frame and notes the first frame of each movement, then compares these
// with the case.
TEST_P(CompleteDialog, SlidesInOnItsFrameWithItsCoinsAndSidePanels) {
    CompleteCase c = GetParam();
    if (ClassFlags::IsKids) // the kids edition never waits, shows no coins and no side panels
        c = {c.level, 7, false, false};
    auto& complete = open<ClassSliderCompleteLevel>("sliderCompleteLevel", c.level);
    auto* right = find<ClassSliderCompleteRight>();
    ClassSliderCompleteLeft* left = find<ClassSliderCompleteLeft>();
    ASSERT_TRUE(right && left);
    // The left panel's class derives from the right one's, so a search for the right type also
    // matches the left panel. The cast picks the one that is not a left panel.
    if (right == left) // findObjectOfType may return the derived panel first
        for (auto* p : world->findObjectsOfType<ClassSliderCompleteRight>())
            if (!dynamic_cast<ClassSliderCompleteLeft*>(p))
                right = p;
    auto* tweens = world->system<engine::TweenSystem>();
    // A value of -1 means not seen yet, and it doubles as the expected result for panels that stay
    // put.
    int rightMoves = -1, leftMoves = -1, slideIn = -1;
    // Eighty frames reach well past the latest expected event, the slide-in on frame 61.
    for (int frame = 1; frame <= 80; ++frame) {
        frames(1);
        if (rightMoves < 0 && tweens->isTweening(right->gameObject()))
            rightMoves = frame;
        if (leftMoves < 0 && tweens->isTweening(left->gameObject()))
            leftMoves = frame;
        if (slideIn < 0 && complete.transform().localScale().x > 0)
            slideIn = frame;
        // Frame 12 comes before the earliest panel movement on frame 30, so both panels must still
        // be at their waiting places outside the screen.
        if (frame == 12) {
            EXPECT_GT(right->transform().position().x, right->worldScreenSize.x)
                << "waits beyond the right edge";
            EXPECT_LT(left->transform().position().x, -left->worldScreenSize.x)
                << "waits beyond the left edge";
        }
    }
    EXPECT_EQ(slideIn, c.slideInFrame);
    EXPECT_EQ(rightMoves, c.sidePanelsMove ? 30 : -1);
    EXPECT_EQ(leftMoves, c.sidePanelsMove ? 40 : -1);
    runUntilAtRest(complete);
    EXPECT_EQ(complete.coinsСounter->activeSelf(), c.coinsAtRest);
    EXPECT_EQ(ClassSliderCompleteLevel::CountInterlevelHeppened, 1);
}

// The three levels differ step by step: level 2 slides in early with nothing extra, level 3 waits
// until frame 61 and moves its panels, and level 5 shows the coins as well.
INSTANTIATE_TEST_SUITE_P(Levels, CompleteDialog,
                         ::testing::Values(CompleteCase{2, 7, false, false},
                                           CompleteCase{3, 61, false, true},
                                           CompleteCase{5, 61, true, true}));

// The logged message says that advertising between levels is switched off, so the test counts
// requests and not ads shown. Capturing starts once the dialog rests, and three button presses in
// a row must still produce a single request.
TEST_F(Dialogs, NextThenResetAsksForTheBetweenLevelsAdOnce) {
    if (ClassFlags::IsKids)
        GTEST_SKIP() << "the kids edition shows no advertising";
    auto& complete = open<ClassSliderCompleteLevel>("sliderCompleteLevel", 5);
    runUntilAtRest(complete);
    engine::log::Capture log;
    complete.clickNextFromComplete();
    complete.clickReset();
    complete.clickWardrobe();
    EXPECT_EQ(log.count("реклама между уровнями отключена"), 1);
    EXPECT_TRUE(complete.isShowedAds);
}

// Stops at two points of the slide-in. When isWaitABitWas turns true the achievement is still
// unset, and it is set by the time the dialog rests. Level 10 must not set the 30-level one.
TEST_F(Dialogs, TenthLevelAchievementComesAtRestNotBefore) {
    auto& complete = open<ClassSliderCompleteLevel>("sliderCompleteLevel", 10);
    ASSERT_GT(framesUntil([&] { return complete.isWaitABitWas; }, 100), 0);
    EXPECT_EQ(Prefs::getInt(ClassAchievements::BIT_10_LEVELS), 0) << "not while sliding in";
    runUntilAtRest(complete);
    EXPECT_EQ(Prefs::getInt(ClassAchievements::BIT_10_LEVELS), 1);
    EXPECT_EQ(Prefs::getInt(ClassAchievements::BIT_30_LEVELS), 0);
}

TEST_F(Dialogs, EveryPausePressRequestsAnInterstitial) {
    makeWorld();
    ClassLevelController::NumLevel = 5;
    ClassLevelMenu& menu = ClassLevelMenu::Instance();
    frames(2);
    // The fixture does not reset this counter, so the test compares the difference, not the total.
    const int before = AdService::countInterstitialRequests();
    for (int i = 0; i < 3; ++i) {
        menu.onClickPause();
        runUntilAtRest(*find<ClassSliderPause>());
        find<ClassSliderPause>()->clickClose();
        // Waits until the closed dialog is gone, so that the next round's search finds the newly
        // opened one.
        ASSERT_GT(framesUntil([&] { return find<ClassSliderPause>() == nullptr; }, 120), 0);
    }
    EXPECT_EQ(AdService::countInterstitialRequests() - before, 3);
}

} // namespace
