// Every way into the shop goes through the wardrobe command and comes back to where it was
// opened; the chosen costume is worn by the piggy of a level.

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <stdexcept>
#include <string>

#include "ShopWorld.h"
#include "core/Prefs.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ClassLevelController.h"
#include "level/ClassLevelMenu.h"
#include "level/ClassSliderCompleteLevel.h"
#include "level/ClassSliderPause.h"
#include "menus/AutoFade.h"
#include "menus/ClassCanvasMainMenu.h"
#include "menus/ClassSelectorCanvasMenu.h"
#include "menus/ClassShopCanvasMenu.h"
#include "objects/ClassPartEgg.h"
#include "objects/ClassTeloEgg.h"
#include "shop/ClassIconSliderWardrobe.h"
#include "shop/ClassShopScroll.h"
#include "shop/ClassSliderYesNoMain.h"

namespace {

using shop_test::ShopWorld;

// Throws instead of returning null, so the lambdas below can call through the result directly and
// gtest reports a missing component as a failure of the running test.
template <class T> T* findComponent(engine::World& world) {
    T* t = world.findObjectOfType<T>();
    if (!t)
        throw std::runtime_error("not in the scene");
    return t;
}

// One way into the shop. `scene` is used twice: it is loaded before `open` runs, and it is the
// scene the shop must return to. `what` also becomes the test's name, so it has to be unique.
struct Opener {
    const char* what;
    const char* scene;
    std::function<void(engine::World&)> open;
};

// gtest finds this overload by argument type and prints the case's text in place of the struct's
// raw bytes.
void PrintTo(const Opener& c, std::ostream* os) {
    *os << c.what;
}

class ShopOpenersTest : public ShopWorld, public ::testing::WithParamInterface<Opener> {};

// The whole round trip for one opener: load its scene, press its button, wait out the fade, then
// leave by the shop's own menu click. The return must come from what the opener recorded, because
// the test itself sets no way back.
TEST_P(ShopOpenersTest, OpensOnTheWardrobeAndReturnsWhereItWasOpened) {
    const Opener& o = GetParam();
    makeWorld();
    ASSERT_TRUE(world->loadSceneNow(o.scene));
    frames(5);
    o.open(*world);
    untilFadeEnds();
    ASSERT_EQ(sceneName(), "Shop") << o.what;
    EXPECT_EQ(Prefs::getString("PREFS_NAME_OPEN"), "WARDROBE");
    // The same eight-frame wait as in openShop(), which cannot be used here because it would load
    // the shop by itself and bypass the opener.
    frames(8);
    ASSERT_TRUE(ClassShopScroll::ShopScroll);
    EXPECT_EQ(ClassShopScroll::ShopScroll->nameOpenMode, "WARDROBE");
    ClassShopScroll::ShopScroll->clickMenu();
    untilFadeEnds();
    EXPECT_EQ(sceneName(), o.scene) << o.what;
    EXPECT_FALSE(ClassShopScroll::ShopScroll) << "the shop is gone";
    // rfind with position 0 can match at the very start alone, so this is a prefix test: "Level_3"
    // passes, "Menu" and "Selector" do not.
    if (std::string(o.scene).rfind("Level_", 0) == 0) {
        frames(2);
        ASSERT_TRUE(ClassLevelController::LevelController) << "the level starts again";
        EXPECT_EQ(ClassLevelController::NumLevel, world->scenes().indexOf(o.scene));
        EXPECT_FALSE(ClassLevelController::IsGamePlayPause);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Openers, ShopOpenersTest,
    ::testing::Values(
        Opener{"menu shop button", "Menu",
               [](engine::World& w) { findComponent<ClassCanvasMainMenu>(w)->onClickShop(); }},
        Opener{"menu wardrobe button", "Menu",
               [](engine::World& w) { findComponent<ClassCanvasMainMenu>(w)->onClickWardrobe(); }},
        Opener{
            "selector wardrobe button", "Selector",
            [](engine::World& w) { findComponent<ClassSelectorCanvasMenu>(w)->onClickWardrobe(); }},
        Opener{"level screen wardrobe button", "Level_3",
               [](engine::World&) { ClassLevelMenu::Instance().onClickWardrobe(); }},
        Opener{"pause dialog", "Level_3",
               [](engine::World& w) {
                   // The dialog is put straight into the running level, so the case depends on its
                   // wardrobe button and not on how a player pauses.
                   engine::GameObject* d = w.instantiate("sliderPause");
                   d->getComponentInChildren<ClassSliderPause>(true)->clickWardrobe();
               }},
        Opener{"complete dialog", "Level_5",
               [](engine::World& w) {
                   engine::GameObject* d = w.instantiate("sliderCompleteLevel");
                   d->getComponentInChildren<ClassSliderCompleteLevel>(true)->clickWardrobe();
               }}),
    [](const auto& testCase) {
        // gtest accepts letters, digits and underscores in a case name, so "menu shop button"
        // becomes "menu_shop_button".
        std::string n = testCase.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

class ShopNavigationTest : public ShopWorld {};

TEST_F(ShopNavigationTest, AShopOpenedByIndexGoesBackByIndex) {
    openShop();
    // Set after openShop(), which loads the scene directly. These replace the "Menu" and 1 from
    // SetUp(), so arriving at scene 4 shows that the number was followed.
    AutoFade::NameLastLevel = "";
    AutoFade::NumLastLevel = 4;
    findComponent<ClassShopCanvasMenu>(*world)->onClickMenu();
    untilFadeEnds();
    EXPECT_EQ(world->activeSceneIndex(), 4);
}

TEST_F(ShopNavigationTest, EscapeClosesTheDialogFirstThenLeavesTheShop) {
    openShop();
    AutoFade::NameLastLevel = "Selector";
    // The key has to go in between beginFrame() and frame(), which frames() leaves no room for. 27
    // is the Esc key code.
    auto escape = [&] {
        world->input().beginFrame();
        world->input().keyDown(27);
        world->frame(1.0f / 60.0f);
    };
    ClassSliderYesNoMain::Show("Not enough\n money.", true, true, true, 0, 30);
    frames(60); // slid in
    escape();
    untilDialogGone();
    EXPECT_FALSE(ClassSliderYesNoMain::SliderYesNoMain) << "Esc closed the dialog";
    EXPECT_EQ(sceneName(), "Shop") << "and only the dialog";
    escape();
    untilFadeEnds();
    EXPECT_EQ(sceneName(), "Selector");
}

// The piggy's body picture for the worn costume: each costume owns four frames from its first.
TEST_F(ShopNavigationTest, TheSelectedCostumeIsWornByThePiggyInALevel) {
    // Ownership is written before the shop opens, so the tap below selects the costume at once and
    // no purchase dialog comes up.
    Prefs::setInt("PIRATEIS_BUY1", 1);
    // Remembering icon 6 makes the page open with it centred, where the tap can reach it.
    Prefs::setInt(ClassShopScroll::WARDROBE, 6);
    openShop();
    tap(worldOf(icon(6).gameObject()));
    frames(2);
    ASSERT_EQ(Prefs::getString("NAME_WARDROBE"), "PIRATE");
    ClassShopScroll::ShopScroll->clickMenu(); // opened from the menu (the fader's start value)
    untilFadeEnds();
    ASSERT_EQ(sceneName(), "Menu");
    // The level is loaded directly. The costume reaches it through the saved NAME_WARDROBE,
    // checked above.
    ASSERT_TRUE(world->loadSceneNow("Level_1"));
    frames(5);
    ClassTeloEgg* body = findComponent<ClassTeloEgg>(*world);
    ASSERT_NE(body, nullptr);
    // The animation may be on any of the costume's four frames by now, so a range is checked: a
    // first frame of 20 would allow 20 to 23.
    EXPECT_GE(body->realFrame, ClassPartEgg::baseFrameOf("PIRATE"));
    EXPECT_LE(body->realFrame, ClassPartEgg::baseFrameOf("PIRATE") + 3);
    // The renderer keeps its sprite's name although this world runs without pictures. The name
    // must follow the frame number, so frame 21 would need "telo_21".
    const std::string sprite = body->gameObject().getComponent<engine::SpriteRenderer>()->sprite();
    EXPECT_EQ(sprite, "Sprites/Piggy/telo/telo_" + std::to_string(body->realFrame));
}

} // namespace
