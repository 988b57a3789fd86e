// The level selector's icons: drawing from the saved keys, the opening of a newly reached
// level, skipped levels, missing scenes, and taps that start a level.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "MenuWorld.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"
#include "menus/AutoFade.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassSelectorScroll.h"
#include "ropes/ClassFingerSelect.h"

namespace {

// Tests drive the selector through its saved state: they write a level's keys, load the scene,
// then read the icons, the keys and the active scene back. The keys have to be set before
// openSelector, because the icons take their look from them as the scene starts. Icons are looked
// up by level number in the static icon list, and frames are stepped by hand, so delays and glides
// are checked at known times.
std::string key(const std::string& prefix, int n) {
    return Prefs::levelKey(prefix, n);
}

std::set<int> allLevels() {
    std::set<int> all;
    for (int n = 1; n <= 79; ++n)
        all.insert(n);
    return all;
}

class SelectorTest : public menus_test::MenuWorld {
protected:
    // Builds a new world, so icon references taken before a call belong to the old selector and
    // must be fetched again. A failed ASSERT in here leaves this helper but not the test that
    // called it.
    void openSelector(const std::set<int>& levels = allLevels()) {
        makeWorld(levels);
        ASSERT_TRUE(world->loadSceneNow("Selector"));
        frames(2);
        // The count is 79 even when `levels` is smaller: a level without a scene still has its
        // icon.
        ASSERT_EQ(ClassIconLevel::icons().size(), 79u);
    }
    // Throws when no icon has the number, so a wrong number fails the test instead of handing back
    // a null.
    ClassIconLevel& icon(int n) {
        for (ClassIconLevel* i : ClassIconLevel::icons())
            if (i->numLevel == n)
                return *i;
        throw std::runtime_error("no icon " + std::to_string(n));
    }
    // An empty reference counts as not shown, so false means either hidden or absent.
    static bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    // Levels 1..n won by play, n + 1 waiting to open, as the level controller leaves them.
    void wonUpTo(int n) {
        for (int l = 1; l <= n; ++l) {
            Prefs::setInt(key(ClassIconLevel::OpenLevel, l), 1);
            Prefs::setInt(key(ClassIconLevel::PassedLevel, l), 1);
            Prefs::setInt(key(ClassIconLevel::NoSkipLevel, l), 1);
        }
        // wonUpTo(7) makes 7 the current level and leaves 8 waiting, with no OpenLevel key written
        // for 8.
        Prefs::setInt(ClassIconLevel::NumCurrentLevel, n);
        Prefs::setInt(ClassIconLevel::NumLevelReadyForOpen, n + 1);
    }
};

TEST_F(SelectorTest, FreshInstallShowsOnlyLevelOneOpenAndCurrent) {
    Prefs::setInt(ClassIconLevel::NumCurrentLevel, 1);
    openSelector();
    EXPECT_TRUE(icon(1).isOpen);
    EXPECT_TRUE(icon(1).isCurrent);
    EXPECT_TRUE(shown(icon(1).butOpen));
    // The test wrote no OpenLevel key, so the 1 found here comes from the selector itself.
    EXPECT_EQ(Prefs::getInt(key(ClassIconLevel::OpenLevel, 1)), 1) << "showing it saves the key";
    for (int n = 2; n <= 79; ++n) {
        ASSERT_FALSE(icon(n).isOpen) << n;
        ASSERT_TRUE(shown(icon(n).picLock)) << n;
        ASSERT_FALSE(icon(n).textLevelOpen->enabled) << n;
    }
}

TEST_F(SelectorTest, WonLevelsSuccessorOpensAfterItsDelayWithSoundMarkerAndScroll) {
    if (ClassFlags::IsKids)
        GTEST_SKIP() << "the kids edition opens the list at its remembered position instead";
    wonUpTo(7);
    openSelector();
    ClassIconLevel& won = icon(7);
    ClassIconLevel& next = icon(8);
    EXPECT_TRUE(shown(won.butPassed));
    EXPECT_TRUE(won.isCurrent);
    EXPECT_NEAR(won.transform().position().y, 0, 0.01f) << "the list starts at the current level";
    EXPECT_FALSE(next.isOpen);
    // No sound object exists yet, so the one found after the opening was made by the opening.
    EXPECT_EQ(world->find("ClassSound"), nullptr);

    frames(60); // 1.03 s after the icons started
    EXPECT_FALSE(next.isOpen) << "still locked before 1.2 s";
    EXPECT_TRUE(shown(next.picLock));

    // With the 2 frames of openSelector this makes 74 frames, or 1.23 s at 60 a second.
    frames(12); // past 1.2 s
    EXPECT_TRUE(next.isOpen);
    EXPECT_FALSE(shown(next.picLock));
    EXPECT_TRUE(next.isCurrent);
    EXPECT_TRUE(shown(next.picCurrent));
    EXPECT_FALSE(won.isCurrent) << "the marker moved from 7 to 8";
    EXPECT_FALSE(shown(won.picCurrent));
    EXPECT_NE(world->find("ClassSound"), nullptr) << "the opening sound plays";
    EXPECT_EQ(Prefs::getInt(ClassIconLevel::NumLevelReadyForOpen), 0);
    EXPECT_EQ(Prefs::getInt(ClassIconLevel::NumCurrentLevel), 8);
    EXPECT_EQ(Prefs::getInt(key(ClassIconLevel::OpenLevel, 8)), 1);

    ClassSelectorScroll* list = ClassSelectorScroll::SelectorScroll.get();
    // The gap is the icon's distance from height 0. Three frames later it must be smaller yet
    // still above 0.01, which a jump straight to the target would fail.
    float startGap = next.transform().position().y;
    frames(3);
    float gap = next.transform().position().y;
    EXPECT_TRUE(list->isMove) << "the list glides there, it does not jump";
    EXPECT_LT(std::fabs(gap), std::fabs(startGap));
    EXPECT_GT(std::fabs(gap), 0.01f);
    // The bound of 180 frames, three seconds, ends the loop even if the list never stops.
    for (int i = 0; i < 180 && list->isMove; ++i)
        frames(1);
    EXPECT_FALSE(list->isMove);
    EXPECT_NEAR(next.transform().position().y, 0, 0.01f) << "the list scrolled to icon 8";
    EXPECT_FLOAT_EQ(Prefs::getFloat(ClassSelectorScroll::REMEMBER_POSITION),
                    ClassSelectorScroll::SelectorScroll->transform().position().y)
        << "the end of the move saves the position";
}

TEST_F(SelectorTest, ScrollToAnIconNearTheBottomStopsAtTheLimit) {
    wonUpTo(1);
    openSelector();
    // Together with openSelector 82 frames, about 1.37 s, so the 1.2 s delay is over and level 2
    // has opened.
    frames(80);
    EXPECT_TRUE(icon(2).isOpen);
    // Bringing this icon up to height 0 would need a list position above 0, which is past the
    // limit.
    ASSERT_LT(icon(2).transform().position().y, 0) << "the first icons sit below height 0";
    EXPECT_FLOAT_EQ(ClassSelectorScroll::SelectorScroll->transform().position().y, 0)
        << "the list goes no higher than 0";
}

TEST_F(SelectorTest, SkippedLevelShowsItsNumberWithoutLockAndStartsWhenTapped) {
    Prefs::setInt(key(ClassIconLevel::OpenLevel, 4), 1);
    Prefs::setInt(key(ClassIconLevel::PassedLevel, 4), 1);
    // This key alone tells a skipped level from a won one: wonUpTo writes 1 here and the other two
    // keys are the same.
    Prefs::setInt(key(ClassIconLevel::NoSkipLevel, 4), 0);
    openSelector();
    ClassIconLevel& four = icon(4);
    EXPECT_TRUE(four.isOpenTemp);
    EXPECT_TRUE(shown(four.picClose));
    EXPECT_FALSE(shown(four.picLock));
    EXPECT_FALSE(shown(four.butOpen));
    EXPECT_FALSE(shown(four.butPassed));
    EXPECT_TRUE(four.textLevelOpen->enabled);

    four.clickSelect();
    untilFadeEnds();
    EXPECT_EQ(world->activeSceneName(), "Level_4");
}

TEST_F(SelectorTest, TwoQuickTapsOnTwoIconsOpenOnlyTheFirst) {
    wonUpTo(5);
    openSelector();
    icon(3).clickSelect();
    // Two frames in, the first tap's fade is still running when the second tap comes.
    frames(2);
    icon(5).clickSelect();
    untilFadeEnds();
    EXPECT_EQ(world->activeSceneName(), "Level_3");
}

TEST_F(SelectorTest, LockedIconAndTapAfterADragStartNothing) {
    openSelector();
    icon(2).clickSelect();
    EXPECT_FALSE(AutoFade::Fading()) << "level 2 is locked";
    // Set by hand in place of a real drag. Level 1 is open, so the flag is what stops the tap.
    ClassSelectorScroll::SelectorScroll->isMoveWas = true;
    icon(1).clickSelect();
    EXPECT_FALSE(AutoFade::Fading()) << "a tap that ends a drag is ignored";
}

TEST_F(SelectorTest, LevelWithoutSceneShowsLockedWhateverItsKeysAndSaysSo) {
    wonUpTo(6);
    // Capturing starts before the scene loads, so a message from the load or from the later tap is
    // caught.
    engine::log::Capture capture;
    openSelector({1, 2, 3, 4, 5}); // no scene for level 6 and after
    EXPECT_TRUE(icon(5).isOpen);
    EXPECT_FALSE(icon(6).isOpen);
    EXPECT_TRUE(shown(icon(6).picLock));
    icon(6).clickSelect();
    EXPECT_FALSE(AutoFade::Fading());
    EXPECT_TRUE(capture.contains("numLevel=6 has no scene yet"));
}

TEST_F(SelectorTest, LastLevelPassedTheFirstTimeEndsTheGameOnce) {
    wonUpTo(79);
    // wonUpTo(79) leaves 80 waiting, a level that has no icon, so the key is put back to 0.
    Prefs::setInt(ClassIconLevel::NumLevelReadyForOpen, 0);
    openSelector();
    EXPECT_EQ(Prefs::getInt(ClassIconLevel::IS_GAMEOVER), 1);
    EXPECT_EQ(Prefs::getInt(ClassIconLevel::MAX_LEVELS), 79);
    // Clearing the key by hand shows that a 0 here is not enough to bring the ending back on the
    // next visit.
    Prefs::setInt(ClassIconLevel::IS_GAMEOVER, 0);
    openSelector();
    EXPECT_EQ(Prefs::getInt(ClassIconLevel::IS_GAMEOVER), 0) << "later visits change nothing";
}

TEST_F(SelectorTest, OpenAllFlagOpensEveryIconButTheLastAsPassed) {
    // Must be set before the scene loads. The fixture restores the game's statics around every
    // test, so it is not reset here.
    ClassFlags::IsOpenAllLevels = true;
    openSelector();
    for (int n = 1; n < 79; ++n) {
        // The flag also writes the keys checked below, so its effect goes into the save and not
        // just into the icons' look.
        ASSERT_TRUE(icon(n).isOpenTemp) << n;
        ASSERT_EQ(Prefs::getInt(key(ClassIconLevel::PassedLevel, n)), 1) << n;
        ASSERT_EQ(Prefs::getInt(key(ClassIconLevel::NoSkipLevel, n)), 1) << n;
    }
    EXPECT_FALSE(icon(79).isOpenTemp);
}

} // namespace

namespace {

// The first-visit finger on icon 1: steps aside while an icon is held, comes back when the
// press starts nothing, goes for good when a level starts, and is not there once level 1 is
// passed.
TEST_F(SelectorTest, FirstVisitFingerFollowsThePressesAndGoesOnceLevelOneIsPassed) {
    openSelector();
    // Held as a Ref, which turns false once the finger is destroyed; the check after level 1
    // starts relies on that.
    engine::Ref<ClassFingerSelect> finger = ClassFingerSelect::FingerSelect.get();
    ASSERT_TRUE(finger) << "a first visit shows the finger";
    EXPECT_TRUE(finger->gameObject().activeSelf());

    // The handlers are called directly, so no pointer position or hit test is involved.
    icon(2).onUIPointerDown(); // a locked icon: held, then released, starts nothing
    EXPECT_FALSE(finger->gameObject().activeSelf());
    icon(2).onUIPointerUp();
    EXPECT_TRUE(finger->gameObject().activeSelf());

    icon(1).onUIPointerDown();
    icon(1).onUIPointerUp();
    frames(1);
    EXPECT_FALSE(finger) << "starting level 1 removes it";

    // Level 1's PassedLevel key is now 1, and the selector is opened anew to read it.
    wonUpTo(1);
    openSelector();
    frames(1);
    EXPECT_FALSE(ClassFingerSelect::FingerSelect) << "not after level 1 is passed";
}

} // namespace
