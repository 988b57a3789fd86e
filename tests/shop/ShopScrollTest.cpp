// The shop page under the finger: where it opens, the snap to the nearest icon after a drag,
// the next icon after a short flick, taps, the lock while the yes/no dialog is up.

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "ShopWorld.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"
#include "shop/ClassIconSliderWardrobe.h"
#include "shop/ClassShopScroll.h"
#include "shop/ClassSliderYesNoMain.h"

namespace {

using shop_test::ShopWorld;

// Adds the measures for the page's place. An icon is centred when its world x is 0, and distances
// are given in icon spacings, so the drags do not depend on the scene's exact layout.
class ShopScrollTest : public ShopWorld {
protected:
    // World units between two neighbouring icons.
    float spacing() { return iconX(2) - iconX(1); }
    // Three separate conditions: the icon is the nearest one, it has really arrived at the middle,
    // and its number was saved. The saved number is what the next visit opens on.
    void expectCentred(int numIcon) {
        EXPECT_EQ(centredIcon(), numIcon);
        EXPECT_NEAR(iconX(numIcon), 0, 1e-3f);
        EXPECT_EQ(Prefs::getInt("WARDROBE"), numIcon);
    }
    // A point where the page accepts a press. The tab at y 4.6, used further down, is one where it
    // does not.
    static constexpr engine::Vec2 kOnPage{0.5f, -0.6f};
};

// The save file is new, so there is no remembered icon and the page has to choose icon 2 by
// itself.
TEST_F(ShopScrollTest, FirstVisitCentresIconTwoAtOnceAndRecordsThePage) {
    openShop();
    EXPECT_NEAR(iconX(2), 0, 1e-3f) << "placed without a glide";
    EXPECT_FALSE(shop().isGliding());
    EXPECT_EQ(shop().nameOpenMode, ClassShopScroll::WARDROBE);
    EXPECT_EQ(shop().arrSliderBut.size(), 6u);
    EXPECT_EQ(Prefs::getInt("WARDROBE"), 2);
    EXPECT_EQ(Prefs::getInt("WARDROBE_SELECTED_WAS"), 1);
    EXPECT_GT(spacing(), 1.0f);
}

TEST_F(ShopScrollTest, OpensOnTheRememberedIconAndFallsBackWhenNoIconHasIt) {
    Prefs::setInt(ClassShopScroll::WARDROBE, 5);
    openShop();
    expectCentred(5);

    Prefs::setInt(ClassShopScroll::WARDROBE, 9);
    // openShop() keeps a world that already exists. Making a new one first turns the second visit
    // into a restart over the same save file.
    makeWorld();
    openShop();
    EXPECT_FALSE(shop().currentIcon) << "no icon 9: nothing centred";
    EXPECT_NEAR(shop().movePanel->transform().position().x, 0, 1e-4f) << "the panel stays at 0";
    // The next release centres the nearest icon (icon 1 stands at 0).
    drag({0.3f, -0.6f}, 0.05f, 2, 3);
    // The drag moved the panel 0.1 units in all, so icon 1 is still the nearest when it is
    // released.
    untilGlideEnds();
    expectCentred(1);
}

// Each case: the icon centred before, the drag (per-frame step in spacings, frames moving,
// frames held still before the release) and the icon centred after.
struct DragCase {
    const char* what;
    int from;
    // Multiplied by spacing() before use. A negative step moves the page left and brings higher
    // icon numbers to the middle.
    float stepInSpacings;
    int steps;
    // With 0 the finger leaves while still moving, which makes a flick. Ten still frames make it a
    // slow drag.
    int hold;
    int expected;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.what;
}

class ShopDragTest : public ShopScrollTest, public ::testing::WithParamInterface<DragCase> {};

// Checks the state straight after the release as well as the end: the glide must be running and
// IsWasMove set, and both must be over once the icon is centred.
TEST_P(ShopDragTest, ReleaseCentresTheRightIcon) {
    const DragCase& c = GetParam();
    Prefs::setInt(ClassShopScroll::WARDROBE, c.from);
    openShop();
    expectCentred(c.from);
    drag(kOnPage, c.stepInSpacings * spacing(), c.steps, c.hold);
    EXPECT_TRUE(shop().isGliding()) << "it glides, it does not jump";
    EXPECT_TRUE(ClassShopScroll::IsWasMove) << "taps stay off until the glide ends";
    untilGlideEnds();
    expectCentred(c.expected);
    EXPECT_FALSE(ClassShopScroll::IsWasMove);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShopDragTest,
    ::testing::Values(DragCase{"slow drag left, icon 4 nearest", 2, -0.2f, 10, 10, 4},
                      DragCase{"slow drag right, icon 4 nearest", 6, 0.2f, 10, 10, 4},
                      DragCase{"stops nearer its own icon", 2, -0.04f, 10, 10, 2},
                      DragCase{"stops nearer the next icon", 2, -0.06f, 10, 10, 3},
                      DragCase{"short flick left", 3, -0.06f, 5, 0, 4},
                      DragCase{"short flick right", 3, 0.06f, 5, 0, 2},
                      DragCase{"flick left from the last icon", 6, -0.06f, 5, 0, 6},
                      DragCase{"flick right from the first icon", 1, 0.06f, 5, 0, 1},
                      DragCase{"long flick past the next icon", 2, -0.34f, 5, 0, 4}),
    [](const auto& testCase) {
        // Commas and spaces are both replaced, so "slow drag left, icon 4 nearest" becomes
        // "slow_drag_left__icon_4_nearest".
        std::string n = testCase.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST_F(ShopScrollTest, ATapBelowTheThresholdIsNoDragAndReCentres) {
    Prefs::setInt(ClassShopScroll::WARDROBE, 3);
    openShop();
    drag({4.0f, -3.4f}, 0.05f, 3, 0); // 0.15 world units, under the row, still in its band
    // Unlike in the drag cases, the flag is down right after the release, so a small slip of the
    // finger still counts as a tap.
    EXPECT_FALSE(ClassShopScroll::IsWasMove);
    untilGlideEnds();
    expectCentred(3);
}

TEST_F(ShopScrollTest, PressesOutsideTheTouchAreaOrOnButtonsDoNotDrag) {
    openShop();
    drag({0.0f, 4.6f}, -0.3f, 10, 5); // over the tab at the top
    untilGlideEnds();
    // A new save opens on icon 2, and it must still be centred after a finger movement of 3 units
    // to the left.
    expectCentred(2);
}

TEST_F(ShopScrollTest, TheYesNoDialogLocksThePage) {
    openShop();
    ClassSliderYesNoMain::Show("Confirm you\npurchase.", true, true, true, 0, 30);
    frames(2);
    ASSERT_TRUE(ClassShopScroll::IsLockMove);
    // Compared exactly, without a tolerance, because a locked page must not move at all.
    const float before = shop().movePanel->transform().position().x;
    drag(kOnPage, -0.4f, 6, 2);
    EXPECT_EQ(shop().movePanel->transform().position().x, before) << "presses do not move it";
    EXPECT_FALSE(shop().isGliding()) << "releases do not re-centre it";
    ClassSliderYesNoMain::Close();
    // The lock is checked after the dialog has gone, since closing starts a slide out that takes
    // some frames.
    untilDialogGone();
    EXPECT_FALSE(ClassShopScroll::IsLockMove);
    // The first slow drag from the cases above, two spacings from icon 2, shows that the page
    // works again.
    drag(kOnPage, -0.2f * spacing(), 10, 10);
    untilGlideEnds();
    expectCentred(4);
}

} // namespace

namespace {

TEST_F(ShopScrollTest, APressDuringTheGlideStopsItWhereItIs) {
    openShop();
    drag(kOnPage, -0.2f * spacing(), 10, 10); // towards icon 4
    ASSERT_TRUE(shop().isGliding());
    // Far enough into the glide for the panel to be moving, and short of its end.
    frames(6);
    press(kOnPage);
    EXPECT_FALSE(shop().isGliding());
    // Read after the press has had its frame, because that frame is the one that stops the glide.
    const float stoppedAt = shop().movePanel->transform().position().x;
    frames(20);
    EXPECT_EQ(shop().movePanel->transform().position().x, stoppedAt) << "held still";
    release(kOnPage);
    untilGlideEnds();
    EXPECT_EQ(centredIcon(), 4);
    EXPECT_NEAR(iconX(4), 0, 1e-3f);
}

TEST_F(ShopScrollTest, TheDebugLineShowsOnlyWithTheDebugFlag) {
    for (bool debug : {false, true}) {
        // Set before the world is made, so the scene loads with the flag in place. makeWorld()
        // leaves the class flags alone; TearDown() puts them back.
        ClassFlags::IsShowDebug = debug;
        makeWorld();
        openShop();
        ASSERT_TRUE(shop().debugConsol);
        EXPECT_EQ(shop().debugConsol->gameObject().activeSelf(), debug);
        if (debug) {
            EXPECT_NE(shop().debugConsol->text().find("icon=2"), std::string::npos);
        }
    }
}

} // namespace
