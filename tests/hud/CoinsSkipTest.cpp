// Coins: kept, saved and announced; the balance display; the skip button's pay-out and its
// one-time achievement; the rewarded skip.

#include <gtest/gtest.h>

#include "HudWorld.h"
#include "core/ClassCoins.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "core/ui/ClassBaseButton.h"
#include "engine/Log.h"
#include "level/ClassButSkip.h"
#include "level/ClassBuyCoins.h"
#include "level/ClassLevelController.h"
#include "level/ClassLevelMenu.h"
#include "level/ClassSliderPause.h"
#include "services/ClassAchievements.h"
#include "services/ClassVexoAds.h"

namespace {

using hud_test::BusRecorder;
using hud_test::HudWorld;

// The amount left is the stored amount minus the deduction, held at zero: 500 less 300 leaves 200,
// while 200 less 300 leaves 0.
struct DeductCase {
    int stored, deduct, left;
};

class Deduct : public HudWorld, public ::testing::WithParamInterface<DeductCase> {};

// The amount is stored before the test first asks for ClassCoins::Instance(). SetUp has made the
// class forget its earlier state, so the balance comes from the value stored here.
TEST_P(Deduct, NeverBelowZeroAndStored) {
    const DeductCase c = GetParam();
    makeWorld();
    Prefs::setInt(ClassCoins::SAVE_COINS, c.stored);
    BusRecorder bus({ClassCoins::CHANGE_COUNT_COINS});
    ClassCoins::Instance().dedCoins(c.deduct);
    EXPECT_EQ(ClassCoins::Instance().getCoins(), c.left);
    EXPECT_EQ(Prefs::getInt(ClassCoins::SAVE_COINS), c.left);
    // One deduction sends one notification, also when the balance was already 0 or the amount was
    // cut short.
    EXPECT_EQ(bus.events.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Amounts, Deduct,
                         ::testing::Values(DeductCase{200, 300, 0}, DeductCase{500, 300, 200},
                                           DeductCase{300, 300, 0}, DeductCase{0, 1, 0}));

class Skip : public HudWorld {
protected:
    // Sets the level number before the menu is first created, then runs two frames so that the
    // menu and its buttons have started. The skip component sits on the same object as the menu's
    // butSkip.
    ClassButSkip& skipButton() {
        makeWorld();
        ClassLevelController::NumLevel = 5;
        ClassLevelMenu& menu = ClassLevelMenu::Instance();
        frames(2);
        auto* skip = menu.butSkip->gameObject().getComponent<ClassButSkip>();
        EXPECT_NE(skip, nullptr);
        return *skip;
    }
};

TEST_F(Skip, AClickPaysAThousandAndMakesTheAchievementOnce) {
    ClassButSkip& skip = skipButton();
    EXPECT_EQ(ClassCoins::Instance().getCoins(), 0) << "a fresh install";
    BusRecorder bus({ClassCoins::CHANGE_COUNT_COINS});
    engine::log::Capture log;
    // Raised by hand, so that the later check proves the click itself lowers the flag.
    ClassBaseButton::IsMouseDown = true;
    skip.onUIPointerClick();
    EXPECT_EQ(Prefs::getInt(ClassCoins::SAVE_COINS), 1000);
    EXPECT_EQ(bus.events.size(), 1u);
    EXPECT_EQ(Prefs::getInt(ClassButSkip::IS_USE_SKIP), 1);
    EXPECT_EQ(Prefs::getInt(ClassAchievements::SKIP_LEVEL), 1);
    EXPECT_FALSE(ClassBaseButton::IsMouseDown);
    if (!ClassFlags::IsKids) {
        EXPECT_TRUE(log.contains("what=CLICK_SKIP   where=LEVEL")) << "analytics with the place";
    }

    // The second click pays again, 1000 more for 2000 in all. The log capture covers both clicks,
    // so a count of 1 means that the second one did not report the achievement anew.
    skip.onUIPointerClick();
    EXPECT_EQ(ClassCoins::Instance().getCoins(), 2000);
    EXPECT_EQ(Prefs::getInt(ClassCoins::SAVE_COINS), 2000);
    EXPECT_EQ(log.count("ReportIncrementAchievement"), 1) << "the achievement is made once";
}

// Looks for the key itself, because reading its number could not tell a key that was not written
// from a stored 0.
TEST_F(Skip, AClickOnANonInteractableButtonChangesNothing) {
    ClassButSkip& skip = skipButton();
    skip.but->setInteractable(false);
    BusRecorder bus({ClassCoins::CHANGE_COUNT_COINS});
    skip.onUIPointerClick();
    EXPECT_EQ(ClassCoins::Instance().getCoins(), 0);
    EXPECT_FALSE(Prefs::store() && store().hasKey(ClassButSkip::IS_USE_SKIP));
    EXPECT_TRUE(bus.events.empty());
}

// With the two frames run by skipButton, 142 frames have passed at the first check and 162 at the
// second, so the two checks lie on either side of the 151-frame interval.
TEST_F(Skip, TheAdsButtonIsOfferedAgainEvery151Frames) {
    ClassButSkip& skip = skipButton();
    if (ClassFlags::IsKids)
        GTEST_SKIP() << "the kids edition never checks";
    EXPECT_TRUE(skip.but->interactable) << "available at its start";
    skip.but->setInteractable(false);
    frames(140);
    EXPECT_FALSE(skip.but->interactable);
    frames(20);
    EXPECT_TRUE(skip.but->interactable);
}

// Both values of the argument pay out, 1000 each, which gives 2000.
TEST_F(HudWorld, RewardedSkipGrantsAThousandEachTime) {
    makeWorld();
    ClassVexoAds::ShowVideoAd(false);
    ClassVexoAds::ShowVideoAd(true);
    EXPECT_EQ(ClassCoins::Instance().getCoins(), 2000);
    EXPECT_TRUE(ClassVexoAds::IsWasVexoAd);
    EXPECT_EQ(Prefs::getInt(ClassAchievements::SKIP_LEVEL), 1);
}

TEST_F(HudWorld, BalanceDisplayFollowsEveryChange) {
    makeWorld();
    // Stored before the dialog exists, so the counter's first text has to come from the saved
    // balance.
    Prefs::setInt(ClassCoins::SAVE_COINS, 250);
    world->instantiate("sliderPause");
    auto* pause = find<ClassSliderPause>();
    ASSERT_NE(pause, nullptr);
    // framesUntil gives -1 when its limit runs out, so a result above 0 means the dialog came to
    // rest in time.
    ASSERT_GT(framesUntil([&] { return pause->isStopedInCenterWas; }, 200), 0);
    frames(1); // the counter, shown at rest, starts on the next frame
    auto* counter = pause->coinsСounter->getComponent<ClassBuyCoins>();
    ASSERT_TRUE(counter && counter->countCoins);
    EXPECT_EQ(counter->countCoins->text(), "250");
    // No frame runs between a change and the check of the text, so the display must update during
    // the call itself. 250 plus 1000 shows 1250, and taking 5000 from that stops at 0.
    ClassCoins::Instance().addCoins(1000);
    EXPECT_EQ(counter->countCoins->text(), "1250");
    ClassCoins::Instance().dedCoins(5000);
    EXPECT_EQ(counter->countCoins->text(), "0");
}

} // namespace
