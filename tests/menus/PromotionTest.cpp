// Promotion: the place handed from a more-games button to the promotion dialog's buttons, and
// the in-level panel that freezes the level and restores exactly its hidden buttons.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "MenuWorld.h"
#include "core/ClassFlags.h"
#include "engine/core/GameObject.h"
#include "level/ClassLevelController.h"
#include "services/AnalyticsLog.h"
#include "services/ClassButPromoGlt.h"
#include "services/ClassButPromoRumbo.h"
#include "services/ClassButPromoRumbo2.h"
#include "services/ClassMoreGames.h"
#include "services/ClassPlayFreeInLevel.h"
#include "services/ClassSliderPromo.h"

namespace {

// Starts each test in the loaded Menu scene; the promotion objects are made by the tests
// themselves.
class PromotionTest : public menus_test::MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        makeWorld();
        ASSERT_TRUE(world->loadSceneNow("Menu"));
        frames(1);
    }
    // The base fixture's reset does not name these statics, so they are cleared here; otherwise
    // the next test would start with this one's values.
    void TearDown() override {
        ClassPlayFreeInLevel::IsPromoActive = false;
        ClassPlayFreeInLevel::IsAutoPromoWasInThisSession = false;
        ClassMoreGames::FROM_WHERE.clear();
        MenuWorld::TearDown();
    }
};

// Follows the place name along its path: clickPromo stores fromWhereForSlider in the static
// FROM_WHERE, waitABit hands it to the dialog's three buttons, and a click on one of them writes
// it to the analytics log.
TEST_F(PromotionTest, DialogButtonsReportThePlaceOfTheMoreGamesClick) {
    auto* more = world->createObject("more")->addComponent<ClassMoreGames>();
    more->fromWhereForSlider = "PROMO_LEVEL";
    more->fromWhere = "LEVEL";
    more->clickPromo();
    EXPECT_EQ(ClassMoreGames::FROM_WHERE, "PROMO_LEVEL");

    engine::GameObject* dialog = world->createObject("sliderPromo");
    auto* glt = world->createObject("glt", dialog)->addComponent<ClassButPromoGlt>();
    auto* rumbo = world->createObject("rumbo", dialog)->addComponent<ClassButPromoRumbo>();
    auto* rumbo2 = world->createObject("rumbo2", dialog)->addComponent<ClassButPromoRumbo2>();
    auto* promo = dialog->addComponent<ClassSliderPromo>();
    promo->but_glt = &glt->gameObject();
    promo->but_rumbo = &rumbo->gameObject();
    promo->but_rumbo2 = &rumbo2->gameObject();
    frames(1);
    promo->waitABit();
    for (ClassBaseButton* b :
         {static_cast<ClassBaseButton*>(glt), static_cast<ClassBaseButton*>(rumbo),
          static_cast<ClassBaseButton*>(rumbo2)})
        EXPECT_EQ(b->fromWhere, "PROMO_LEVEL");

    ClassFlags::IsKids = false;
    glt->clickPromo();
    std::ifstream in(AnalyticsLog::filePath());
    // The log is read whole and searched for substrings, so other events in it do not matter. The
    // more-games click is logged with its own fromWhere, LEVEL, and the GLT click with the
    // PROMO_LEVEL it was handed. A kids build leaves these two checks out.
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
#if !TRUFFLO_KIDS
    EXPECT_NE(all.find(R"({"event":"CLICK_MOREGAMES","params":{"LEVEL":"ANDROID"}})"),
              std::string::npos);
    EXPECT_NE(all.find(R"({"event":"CLICK_GLT","params":{"PROMO_LEVEL":"ANDROID"}})"),
              std::string::npos);
#endif
}

// The three buttons cover three cases: listed and visible, not listed, and listed but hidden
// beforehand. The panel works from its list and does not bring back a button's earlier state.
TEST_F(PromotionTest, InLevelPanelFreezesTheLevelAndRestoresExactlyItsButtons) {
    engine::GameObject* listed = world->createObject("butPause");
    engine::GameObject* other = world->createObject("butRestart");
    engine::GameObject* alreadyHidden = world->createObject("butSkip");
    alreadyHidden->setActive(false);
    engine::GameObject* panelObject = world->createObject("promoInLevel");
    auto* panel = panelObject->addComponent<ClassPlayFreeInLevel>();
    panel->arrGameObj = {listed, alreadyHidden};
    frames(1);
    ASSERT_EQ(ClassPlayFreeInLevel::PlayFreeInLevel.get(), panel);
    EXPECT_FALSE(panelObject->activeSelf()) << "the panel waits closed";

    // The panel went inactive by itself during its first frame, so it is made active by hand
    // before it opens.
    panelObject->setActive(true);
    panel->startAnimFree(true);
    EXPECT_FALSE(listed->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    EXPECT_EQ(world->time().timeScale, 0.0f);
    EXPECT_TRUE(ClassLevelController::IsGamePlayPause);
    EXPECT_TRUE(ClassPlayFreeInLevel::IsPromoActive);
    EXPECT_TRUE(ClassPlayFreeInLevel::IsAutoPromoWasInThisSession);

    panel->closeAnimFree();
    // Called by hand, because no frame runs here to play the closing animation. The buttons, the
    // time scale and the flags are checked after it.
    panel->stopAfterClose();
    EXPECT_TRUE(listed->activeSelf());
    EXPECT_TRUE(alreadyHidden->activeSelf()) << "every listed object comes back active";
    EXPECT_TRUE(other->activeSelf());
    EXPECT_EQ(world->time().timeScale, 1.0f);
    EXPECT_FALSE(ClassLevelController::IsGamePlayPause);
    EXPECT_FALSE(ClassPlayFreeInLevel::IsPromoActive);
    EXPECT_FALSE(panelObject->activeSelf());
}

} // namespace
