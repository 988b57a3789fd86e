// The level HUD: which buttons each level offers, the level number, hiding and showing the
// buttons, and the level-number banner's stay and float.

#include <gtest/gtest.h>

#include "HudWorld.h"
#include "core/ClassFlags.h"
#include "core/NotificationCenter.h"
#include "core/ui/ClassBaseButton.h"
#include "engine/tween/TweenSystem.h"
#include "level/ClassLevelController.h"
#include "level/ClassLevelMenu.h"
#include "level/ClassNumLevel.h"

namespace {

using hud_test::HudWorld;

// Checks the HUD from outside: each test builds a world through HudWorld, sets the static
// ClassLevelController::NumLevel, lets frames or physics steps pass, then reads buttons, texts,
// image alpha or scene objects. The level number is set before the menu or the banner is first
// asked for, so that whatever they choose by level sees the right one. ClassLevelMenu is reached
// through its singleton, the banner through a prefab and lookups by path.
struct ButtonsCase {
    int level;
    bool moregames, ads, skip;
};

class HudButtons : public HudWorld, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(HudButtons, EachLevelOffersItsButtons) {
    const ButtonsCase c = GetParam();
    // Levels 1 and 2 still run in the kids edition, where the three optional buttons are expected
    // off just the same; of the cases below it skips 3, 4 and 7.
    if (ClassFlags::IsKids && c.level > 2)
        GTEST_SKIP() << "the kids edition leaves the buttons as the resource has them";
    makeWorld();
    ClassLevelController::NumLevel = c.level;
    ClassLevelMenu& menu = ClassLevelMenu::Instance();
    ClassLevelMenu::ShowNumLevel(c.level);
    physicsSteps(2);
    ASSERT_TRUE(menu.butMoregames && menu.butAds && menu.butSkip && menu.butPause);
    EXPECT_EQ(menu.butMoregames->gameObject().activeSelf(), c.moregames);
    EXPECT_EQ(menu.butAds->gameObject().activeSelf(), c.ads);
    EXPECT_EQ(menu.butSkip->gameObject().activeSelf(), c.skip);
    EXPECT_TRUE(menu.butPause->gameObject().activeSelf());
    const std::string expected = "L-" + std::to_string(c.level);
    EXPECT_EQ(menu.textLevel->text(), expected);
    EXPECT_EQ(menu.textLevelBlack->text(), expected);
    for (const char* hidden : {"animPromo", "ads_more", "iconPlayFreeInLevels"})
        EXPECT_EQ(world->find(hidden), nullptr) << hidden << " is hidden at the start";
}

INSTANTIATE_TEST_SUITE_P(Levels, HudButtons,
                         ::testing::Values(ButtonsCase{1, false, false, false},
                                           ButtonsCase{2, false, false, false},
                                           ButtonsCase{3, true, false, true},
                                           ButtonsCase{4, false, true, true},
                                           ButtonsCase{7, true, false, true}));

TEST_F(HudWorld, HidingAButtonTwiceFadesItOnceAndShowingBringsItBack) {
    makeWorld();
    ClassLevelController::NumLevel = 5;
    ClassLevelMenu& menu = ClassLevelMenu::Instance();
    frames(2);
    engine::UIButton& pause = *menu.butPause;
    auto* image = pause.gameObject().getComponent<engine::UIImage>();
    ClassLevelMenu::HideShowAllButtons(false);
    EXPECT_FALSE(pause.enabled);
    frames(10);
    const float halfWay = image->getAlpha();
    EXPECT_LT(halfWay, 0.6f);
    ClassLevelMenu::HideShowAllButtons(false); // already hidden: no second fade from 1
    frames(1);
    // A fade restarted from 1 would put the alpha above halfWay after this frame, so a lower value
    // shows the first fade still running.
    EXPECT_LT(image->getAlpha(), halfWay);
    frames(20);
    EXPECT_EQ(image->getAlpha(), 0.0f);
    ClassLevelMenu::HideShowAllButtons(true);
    EXPECT_TRUE(pause.enabled);
    frames(25);
    EXPECT_EQ(image->getAlpha(), 1.0f);
}

TEST_F(HudWorld, PromotionOpenedTwiceRegistersItsCloseOnce) {
    makeWorld();
    ClassLevelController::NumLevel = 5;
    ClassLevelMenu& menu = ClassLevelMenu::Instance();
    frames(2);
    menu.clickMoregames();
    menu.clickMoregames();
    // Two callbacks here would mean the close is handled twice; the count drops to 0 below because
    // handling the close also unregisters it.
    EXPECT_EQ(NotificationCenter::getI().countCallbacks("CLICK_CLOSE_CLIDER_PROMO"), 1u);
    EXPECT_FALSE(menu.butPause->enabled);
    NotificationCenter::getI().postNotification("CLICK_CLOSE_CLIDER_PROMO", nullptr);
    EXPECT_TRUE(menu.butPause->enabled);
    EXPECT_EQ(NotificationCenter::getI().countCallbacks("CLICK_CLOSE_CLIDER_PROMO"), 0u);
}

class Banner : public HudWorld {
protected:
    // Returns null when the banner was switched off during the one frame run here, in which its
    // start takes place.
    engine::GameObject* makeBanner(int level) {
        makeWorld();
        ClassLevelController::NumLevel = level;
        world->instantiate("Prefabs/numLevelBanner");
        frames(1);
        return world->find("numLevelBanner/banner");
    }
};

TEST_F(Banner, LevelOneShowsNone) {
    engine::GameObject* banner = makeBanner(1);
    // The root must still be there, or a prefab that failed to load would pass for a banner
    // switched off on level 1.
    ASSERT_NE(world->find("numLevelBanner"), nullptr);
    EXPECT_EQ(banner, nullptr) << "deactivated at once";
}

TEST_F(Banner, StaysFor149PhysicsStepsThenFloatsUpAndGoes) {
    engine::GameObject* banner = makeBanner(5);
    ASSERT_NE(banner, nullptr);
    auto* tweens = world->system<engine::TweenSystem>();
    const float y0 = banner->transform().position().y;
    // A start height near 0 would let the 1.33 check pass without any movement; from 0.5 the rise
    // is at least 0.165, well above the 0.01 tolerance.
    ASSERT_GT(y0, 0.5f);
    // Its start ran after the first frame's physics steps: the wait counts the steps after it.
    const uint64_t started = fixedSteps();
    ASSERT_GT(framesUntil([&] { return tweens->isTweening(*banner); }, 400), 0);
    EXPECT_EQ(fixedSteps() - started, 149u);
    // Seeded here because the banner can't be read once it is gone; the lambda below then keeps
    // the height from the last frame in which it was found.
    float lastY = banner->transform().position().y;
    // 2 s of real time, during which time may even stand still.
    world->time().timeScale = 0;
    int framesToGo = framesUntil(
        [&] {
            engine::GameObject* b = world->find("numLevelBanner/banner");
            if (b)
                lastY = b->transform().position().y;
            return b == nullptr;
        },
        200);
    EXPECT_NEAR(framesToGo, 120, 2) << "2 s at 60 frames a second";
    EXPECT_NEAR(lastY, y0 * 1.33f, 0.01f);
}

} // namespace
