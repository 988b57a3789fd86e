// The menu dialogs: the yes/no dialog's answers on the bus, the settings dialog's hidden
// developer panel and switches, and clearing progress.

#include <gtest/gtest.h>

#include <memory>

#include "HudWorld.h"
#include "core/ClassCoins.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "menus/ClassSliderClearProgress.h"
#include "menus/ClassSliderSettings.h"
#include "shop/ClassShopScroll.h"
#include "shop/ClassSliderYesNo.h"

namespace {

using hud_test::BusRecorder;
using hud_test::HudWorld;

// Drives the yes/no and settings dialogs as a player would and reads the result from the bus, the
// widgets, static flags and saved preferences. Both open helpers build a fresh world and
// instantiate the dialog's prefab. Tests that need the dialog at rest wait for
// isStopedInCenterWas, the flag that marks the end of the slide-in, because a yes/no close asked
// for earlier is held back until then. The last test uses no dialog: it fills preferences, clears
// the progress and reads them again.
class YesNo : public HudWorld {
protected:
    // No frame runs in here, so the dialog has its text and flags before its first frame, and the
    // recorder is already listening by then; a test may still replace the text with a second
    // setText.
    ClassSliderYesNo& open() {
        makeWorld();
        world->instantiate("sliderYesNo");
        engine::GameObject* move = world->find("sliderYesNo/Canvas/PanelMove");
        EXPECT_NE(move, nullptr);
        auto* d = move->getComponent<ClassSliderYesNo>();
        d->setText("Buy it?", true, true, true, 40);
        bus = std::make_unique<BusRecorder>(
            std::vector<std::string>{ClassSliderYesNo::CLICK_OK, ClassSliderYesNo::CLICK_CLOSE});
        return *d;
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the lines after the
    // call still run.
    void atRest(ClassSliderYesNo& d) {
        ASSERT_GT(framesUntil([&] { return d.isStopedInCenterWas; }, 200), 0);
    }
    // A real press and release on the button, so that its binding in the resource is used.
    static void press(engine::UIButton& b) {
        b.onUIPointerDown();
        b.onUIPointerUp();
        b.onUIPointerClick();
    }
    std::unique_ptr<BusRecorder> bus;
};

TEST_F(YesNo, OkPostsOkBeforeClose) {
    ClassSliderYesNo& d = open();
    EXPECT_TRUE(ClassShopScroll::IsLockMove || !d.hasStarted());
    atRest(d);
    EXPECT_TRUE(ClassShopScroll::IsLockMove);
    press(*d.butOk);
    EXPECT_EQ(bus->events, (std::vector<std::string>{ClassSliderYesNo::CLICK_OK,
                                                     ClassSliderYesNo::CLICK_CLOSE}));
    // Released by the press itself, with no frame in between, while the dialog is still in the
    // world.
    EXPECT_FALSE(ClassShopScroll::IsLockMove);
    EXPECT_GT(framesUntil([&] { return world->find("sliderYesNo") == nullptr; }, 120), 0);
}

TEST_F(YesNo, CloseButtonPostsOnlyClose) {
    ClassSliderYesNo& d = open();
    atRest(d);
    press(*d.butClose);
    EXPECT_EQ(bus->events, (std::vector<std::string>{ClassSliderYesNo::CLICK_CLOSE}));
}

TEST_F(YesNo, CloseDuringTheSlideInWaitsForTheCentre) {
    ClassSliderYesNo& d = open();
    ASSERT_GT(framesUntil([&] { return d.isWaitABitWas; }, 20), 0);
    frames(2);
    // If the dialog had already arrived, the close below would take the usual path and the delayed
    // one would go untested.
    ASSERT_FALSE(d.isStopedInCenterWas);
    d.clickClose();
    EXPECT_TRUE(d.isNeedClose);
    EXPECT_TRUE(bus->events.empty()) << "nothing posted while sliding in";
    atRest(d);
    EXPECT_EQ(bus->events, (std::vector<std::string>{ClassSliderYesNo::CLICK_CLOSE}));
    EXPECT_GT(framesUntil([&] { return world->find("sliderYesNo") == nullptr; }, 120), 0);
}

TEST_F(YesNo, WithoutMoveItShowsAtOnceInTheCentre) {
    ClassSliderYesNo& d = open();
    d.setText("Saved", false, true, false, 30);
    EXPECT_FALSE(d.butOk->enabled);
    EXPECT_EQ(d.textMain->text(), "Saved");
    EXPECT_EQ(d.textFon->fontSize, 30);
    // The limit is 20 frames, not atRest's 200, so a dialog that slid in slowly would fail here.
    ASSERT_GT(framesUntil([&] { return d.isStopedInCenterWas; }, 20), 0);
    EXPECT_NEAR(d.transform().position().y, 0.0f, 1e-4f);
    EXPECT_EQ(world->time().timeScale, 0.0f);
}

class Settings : public HudWorld {
protected:
    ClassSliderSettings& open() {
        makeWorld();
        world->instantiate("sliderSettings");
        frames(1);
        return *find<ClassSliderSettings>();
    }
    static int shownDeveloperButtons(ClassSliderSettings& s) {
        int n = 0;
        // A null button adds 0, so one missing from the resource turns the expected 6 into 5.
        for (auto* b : {s.butClear.get(), s.butOpenAll.get(), s.butDebug.get(), s.butEasy.get(),
                        s.butNextLevelNoSelector.get(), s.butNextInPause.get()})
            n += b && b->gameObject().activeSelf();
        return n;
    }
};

TEST_F(Settings, ThreeOfFourHiddenTapsRevealNothingTheFourthRevealsFourMoreHide) {
    ClassSliderSettings& s = open();
    EXPECT_EQ(shownDeveloperButtons(s), 0);
    // Taps count by button, not by number: 3, 1, 3, 4 are four taps on three buttons, and 2
    // completes the set. After the reveal the set starts empty again, so 4, 2, 1 change nothing
    // and 3 hides the panel; the two rounds also use different orders.
    s.click_3();
    s.click_1();
    s.click_3();
    s.click_4();
    EXPECT_EQ(shownDeveloperButtons(s), 0);
    s.click_2();
    EXPECT_EQ(shownDeveloperButtons(s), 6);
    s.click_4();
    s.click_2();
    s.click_1();
    EXPECT_EQ(shownDeveloperButtons(s), 6);
    s.click_3();
    EXPECT_EQ(shownDeveloperButtons(s), 0);
}

TEST_F(Settings, VersionLinesShowOnlyAtRest) {
    ClassSliderSettings& s = open();
    EXPECT_EQ(s.textVersion->text(), "v-" + ClassFlags::Version);
    EXPECT_EQ(s.textBuild->text(), "b-" + ClassFlags::Build);
    EXPECT_FALSE(s.textVersion->gameObject().activeSelf());
    ASSERT_GT(framesUntil([&] { return s.isStopedInCenterWas; }, 200), 0);
    EXPECT_TRUE(s.textVersion->gameObject().activeSelf());
    s.clickClose();
    EXPECT_FALSE(s.textBuild->gameObject().activeSelf());
}

TEST_F(Settings, DebugSwitchIsSavedTheOthersAreNot) {
    ClassSliderSettings& s = open();
    s.clickShowDebug();
    EXPECT_TRUE(ClassFlags::IsShowDebug);
    EXPECT_EQ(Prefs::getInt(ClassSliderSettings::SHOW_DEBUG), 1);
    s.clickMakeEasy();
    s.clickOpenAllLevels();
    s.clickNextInPause();
    s.clickNextLevelNoSelector();
    EXPECT_TRUE(ClassFlags::IsEasyLevels && ClassFlags::IsOpenAllLevels &&
                ClassFlags::IsShowNextInPause && ClassFlags::IsNextLevelWithNoSelector);
    // The key's presence is asked for instead of its value, since a saved 0 could look the same as
    // a default.
    EXPECT_FALSE(store().hasKey("IsEasyLevels"));
}

TEST_F(HudWorld, ClearingProgressKeepsTheWornCostumeAndSettings) {
    makeWorld();
    Prefs::setInt("OpenLevel7", 1);
    Prefs::setInt("PassedLevel79", 1);
    Prefs::setInt(ClassCoins::SAVE_COINS, 4000);
    Prefs::setInt("PIRATEIS_BUY1", 1);
    Prefs::setInt("NumCurrentLevel", 7);
    Prefs::setString("NAME_WARDROBE", "PIRATE");
    Prefs::setInt("MUSIC_IDSAVE", 1);
    Prefs::setInt("IS_USE_SKIP", 1);
    ClassFlags::IsOpenAllLevels = true;
    ClassSliderClearProgress::clearSavedProgress();
    // With -1 as the default, 0 proves that the key was written as zero; a deleted key would read
    // -1.
    for (const char* zero : {"OpenLevel7", "PassedLevel79", "PIRATEIS_BUY1", "NumCurrentLevel"})
        EXPECT_EQ(Prefs::getInt(zero, -1), 0) << zero;
    EXPECT_EQ(ClassCoins::Instance().getCoins(), 0);
    EXPECT_EQ(Prefs::getString("NAME_WARDROBE"), "PIRATE");
    EXPECT_EQ(Prefs::getInt("MUSIC_IDSAVE"), 1);
    EXPECT_EQ(Prefs::getInt("IS_USE_SKIP"), 1);
    EXPECT_FALSE(ClassFlags::IsOpenAllLevels);
}

} // namespace
