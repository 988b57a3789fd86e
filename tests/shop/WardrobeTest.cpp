// The wardrobe page: owning, buying after the yes/no answer, the not-enough answer, selecting
// with a tap, the wardrobe achievement, the saved keys across a restart and a clearing of
// progress, and the kids edition.

#include <gtest/gtest.h>

#include <algorithm>

#include "ShopWorld.h"
#include "core/ClassCoins.h"
#include "core/ClassFlags.h"
#include "core/NotificationCenter.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "level/ClassLevelController.h"
#include "menus/ClassSliderClearProgress.h"
#include "services/ClassAchievements.h"
#include "shop/ClassIconSliderWardrobe.h"
#include "shop/ClassShopScroll.h"
#include "shop/ClassSliderYesNo.h"
#include "shop/ClassSliderYesNoMain.h"

namespace {

using W = ClassIconSliderWardrobe;

class WardrobeTest : public shop_test::ShopWorld {
protected:
    // Opens the shop with `numIcon` centred, so a tap reaches it.
    void openOn(int numIcon) {
        // Written before the shop opens, because the page reads its remembered icon while it
        // places itself.
        Prefs::setInt(ClassShopScroll::WARDROBE, numIcon);
        openShop();
    }
    void tapIcon(int numIcon) { tap(worldOf(icon(numIcon).gameObject())); }
    // An icon without the object counts as not showing it, so callers need no null check.
    static bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    // Gives the numbers of all ticked icons, so comparing with a list of one also proves that no
    // second tick is left.
    std::vector<int> ticks() {
        std::vector<int> out;
        for (W* i : W::icons())
            if (shown(i->galka))
                out.push_back(i->numIcon);
        return out;
    }
    // Both steps are needed: without forget() the game could go on using the amount it already
    // holds in memory.
    static void setCoins(int c) {
        Prefs::setInt(ClassCoins::SAVE_COINS, c);
        ClassCoins::forget();
    }
    // Counts the log lines that contain the text, not how often it occurs within a line.
    static size_t countLines(const engine::log::Capture& log, const std::string& what) {
        return static_cast<size_t>(
            std::count_if(log.lines().begin(), log.lines().end(),
                          [&](const std::string& l) { return l.find(what) != std::string::npos; }));
    }
    // Buys the centred icon: tap, the confirmation, OK.
    void buy(int numIcon) {
        // The icon must already be centred and the coins must cover its price, or the dialog's
        // text will differ and the helper stops here.
        tapIcon(numIcon);
        ASSERT_EQ(dialogText(), W::TEXT_CONFIRM);
        clickDialog("butOk");
        untilDialogGone();
    }
};

TEST_F(WardrobeTest, FreshInstallShowsDefaultTickedAndRecordsTheFreeCostume) {
    if (ClassFlags::IsKids)
        GTEST_SKIP() << "the kids edition records no ownership";
    openShop();
    ASSERT_EQ(W::icons().size(), 6u);
    // In the order of numIcon, so icon n has names[n - 1]: icon 6 is "PIRATE".
    const char* names[] = {"DEFAULT", "SUMMER", "AUTUMN", "WINTER", "WIKING", "PIRATE"};
    for (int n = 1; n <= 6; ++n) {
        W& i = icon(n);
        EXPECT_EQ(i.nameWardrobe, names[n - 1]);
        // One rule decides all four checks: a cost of 0 means owned, no price, no buy mark and a
        // saved key of 1, while a higher cost means the opposite of each.
        EXPECT_EQ(i.isSales, i.realCost == 0) << n;
        EXPECT_EQ(shown(i.imagePrice), i.realCost > 0) << n;
        EXPECT_EQ(shown(i.imabeBuy), i.realCost > 0) << n;
        EXPECT_EQ(Prefs::getInt(std::string(names[n - 1]) + "IS_BUY1"), i.realCost == 0 ? 1 : 0)
            << n;
    }
    EXPECT_EQ(icon(1).realCost, 0) << "the default costume is free";
    EXPECT_EQ(ticks(), std::vector<int>{1});
    // The default is ticked although nothing is stored. The name is first saved when the player
    // selects a costume.
    EXPECT_FALSE(Prefs::store()->hasKey("NAME_WARDROBE"));
}

TEST_F(WardrobeTest, BuyingWithExactlyThePriceLeavesNoCoinsSelectsAndGrantsTheAchievementOnce) {
    if (ClassFlags::IsKids)
        GTEST_SKIP() << "nothing is bought in the kids edition";
    // Opened before the first tap and kept to the end, so the award lines of both worlds below are
    // counted together.
    engine::log::Capture log;
    openOn(6);
    // Taken from the icon, so the test holds if the scene's price changes.
    const int price = icon(6).realCost;
    ASSERT_GT(price, 0);
    setCoins(price);
    // Remembered before the purchase, because the picture moves down by 0.3 once the price under
    // it is gone.
    const float picY = icon(6).imagePic->transform().position().y;

    tapIcon(6);
    EXPECT_EQ(dialogText(), "Confirm you\npurchase.");
    EXPECT_TRUE(ClassLevelController::IsGamePlayPause);
    // Exactly one listener waits for OK. A second one would make one answer pay twice.
    EXPECT_EQ(NotificationCenter::getI().countCallbacks(ClassSliderYesNo::CLICK_OK), 1u);
    EXPECT_EQ(ClassCoins::Instance().coins, price) << "nothing paid before the answer";
    clickDialog("butOk");
    untilDialogGone();

    EXPECT_EQ(ClassCoins::Instance().coins, 0);
    EXPECT_EQ(Prefs::getInt("SAVE_COINS"), 0);
    EXPECT_EQ(Prefs::getString("NAME_WARDROBE"), "PIRATE");
    EXPECT_EQ(Prefs::getInt("PIRATEIS_BUY1"), 1);
    EXPECT_EQ(ticks(), std::vector<int>{6}) << "the tick moved";
    EXPECT_TRUE(icon(6).isSales);
    EXPECT_FALSE(shown(icon(6).imagePrice));
    EXPECT_FALSE(shown(icon(6).imabeBuy));
    EXPECT_NEAR(icon(6).imagePic->transform().position().y, picY - 0.3f, 1e-4f);
    EXPECT_EQ(Prefs::getInt("IS_USE"), 1);
    EXPECT_EQ(Prefs::getInt("USE_WARDROBE"), 1);
    EXPECT_EQ(countLines(log, "MakeAchiByName USE_WARDROBE"), 1u);
    // Both listeners must be gone with the dialog, or the answer to a later dialog would reach
    // this icon again.
    EXPECT_EQ(NotificationCenter::getI().countCallbacks(ClassSliderYesNo::CLICK_OK), 0u);
    EXPECT_EQ(NotificationCenter::getI().countCallbacks(ClassSliderYesNo::CLICK_CLOSE), 0u);
    EXPECT_FALSE(ClassLevelController::IsGamePlayPause);

    // Another owned costume: selected with one tap, no dialog, no second award.
    Prefs::setInt("SUMMERIS_BUY1", 1);
    // The new world reads the saved keys again, including the ownership just written, as after a
    // restart.
    makeWorld();
    openOn(2);
    EXPECT_EQ(ticks(), std::vector<int>{6}) << "the choice survives a restart";
    EXPECT_TRUE(icon(6).isSales);
    tapIcon(2);
    frames(2);
    EXPECT_FALSE(ClassSliderYesNoMain::SliderYesNoMain);
    EXPECT_EQ(Prefs::getString("NAME_WARDROBE"), "SUMMER");
    EXPECT_EQ(ticks(), std::vector<int>{2});
    // Still one line in the log: IS_USE was saved with the first award and keeps a second costume
    // from earning it again.
    EXPECT_EQ(countLines(log, "MakeAchiByName USE_WARDROBE"), 1u);
}

TEST_F(WardrobeTest, OneCoinShortIsToldSoAndNothingChanges) {
    if (ClassFlags::IsKids)
        GTEST_SKIP() << "nothing is bought in the kids edition";
    openOn(3);
    // The closest failing amount: for a price of 1000 this would be 999. Together with the exact
    // price in the test above it fixes the limit.
    setCoins(icon(3).realCost - 1);
    // Both buttons must have the same result here, because this dialog is shown without an OK
    // listener. The second round also shows that the first left nothing behind.
    for (const char* button : {"butOk", "butClose"}) {
        tapIcon(3);
        EXPECT_EQ(dialogText(), "Not enough\n money.") << button;
        EXPECT_EQ(NotificationCenter::getI().countCallbacks(ClassSliderYesNo::CLICK_OK), 0u);
        clickDialog(button);
        untilDialogGone();
        EXPECT_EQ(ClassCoins::Instance().coins, icon(3).realCost - 1) << button;
        EXPECT_EQ(Prefs::getInt("AUTUMNIS_BUY1"), 0) << button;
        EXPECT_FALSE(icon(3).isSales);
        EXPECT_FALSE(Prefs::store()->hasKey("NAME_WARDROBE")) << button;
        EXPECT_EQ(ticks(), std::vector<int>{1});
        EXPECT_EQ(NotificationCenter::getI().countCallbacks(ClassSliderYesNo::CLICK_CLOSE), 0u);
    }
}

TEST_F(WardrobeTest, ClosingTheConfirmationBuysNothingAndTheNextTapAsksAgain) {
    if (ClassFlags::IsKids)
        GTEST_SKIP() << "nothing is bought in the kids edition";
    openOn(2);
    // More than enough, so the closed dialog is the one reason why nothing is bought.
    setCoins(100000);
    tapIcon(2);
    ASSERT_EQ(dialogText(), W::TEXT_CONFIRM);
    clickDialog("butClose");
    untilDialogGone();
    EXPECT_EQ(ClassCoins::Instance().coins, 100000);
    EXPECT_EQ(Prefs::getInt("SUMMERIS_BUY1"), 0);
    EXPECT_EQ(NotificationCenter::getI().countCallbacks(ClassSliderYesNo::CLICK_OK), 0u)
        << "the OK listener left with the dialog";
    // A full purchase in the same world. If the first dialog's listener had stayed, its price
    // would be taken a second time here.
    buy(2);
    EXPECT_EQ(ClassCoins::Instance().coins, 100000 - icon(2).realCost) << "paid once";
}

TEST_F(WardrobeTest, ATapAtTheEndOfADragOpensNothing) {
    openOn(3);
    setCoins(100000);
    // The drag starts on the icon itself, so the distance moved is what keeps the release from
    // counting as a tap.
    const engine::Vec2 on = worldOf(icon(3).gameObject());
    drag(on, -0.1f, 6, 0); // 0.6 world units: a drag
    frames(2);
    EXPECT_FALSE(ClassSliderYesNoMain::SliderYesNoMain);
    EXPECT_EQ(world->find("ClassSound"), nullptr) << "no icon sound";
    EXPECT_FALSE(Prefs::store()->hasKey("NAME_WARDROBE"));
}

TEST_F(WardrobeTest, SelectingDefaultNeverGrantsTheAchievement) {
    // Stored without an ownership key, which shows that the tick follows the saved name and does
    // not ask whether the costume was bought.
    Prefs::setString(W::NAME_WARDROBE, "WINTER");
    openOn(1);
    EXPECT_EQ(ticks(), std::vector<int>{4});
    tapIcon(1);
    frames(2);
    EXPECT_EQ(Prefs::getString("NAME_WARDROBE"), "DEFAULT");
    EXPECT_EQ(ticks(), std::vector<int>{1});
    // Both the use mark and the achievement stay at 0, because the default costume does not count
    // as using the wardrobe.
    EXPECT_EQ(Prefs::getInt("IS_USE"), 0);
    EXPECT_EQ(Prefs::getInt("USE_WARDROBE"), 0);
}

TEST_F(WardrobeTest, ClearingProgressRemovesOwnershipButKeepsTheWornCostume) {
    if (ClassFlags::IsKids)
        GTEST_SKIP() << "the kids edition records no ownership";
    openOn(5);
    // Exactly the price, so after buy(5) no coins are left that could affect what follows.
    setCoins(icon(5).realCost);
    buy(5);
    ASSERT_EQ(Prefs::getInt("WIKINGIS_BUY1"), 1);
    ClassSliderClearProgress::clearSavedProgress();
    EXPECT_EQ(Prefs::getInt("WIKINGIS_BUY1"), 0);
    EXPECT_EQ(Prefs::getInt("IS_USE"), 0);
    EXPECT_EQ(Prefs::getString("NAME_WARDROBE"), "WIKING") << "still worn";
    // The icons of the old world were set up before the clearing. A new world makes them read the
    // emptied keys.
    makeWorld();
    openOn(5);
    EXPECT_FALSE(icon(5).isSales) << "offered for coins again";
    EXPECT_TRUE(shown(icon(5).imagePrice));
    // Worn and for sale at the same time: the tick comes from the saved name, the price from the
    // ownership key that was cleared.
    EXPECT_EQ(ticks(), std::vector<int>{5});
}

TEST_F(WardrobeTest, KidsEditionSellsNothingAndRecordsNothing) {
    // Set before the shop opens, because the icons decide on price and ownership while they set
    // themselves up. TearDown() puts the flag back.
    ClassFlags::IsKids = true;
    openOn(4);
    for (W* i : W::icons()) {
        EXPECT_TRUE(i->isSales) << i->numIcon;
        EXPECT_FALSE(shown(i->imagePrice)) << i->numIcon;
    }
    // No coins were given, and still one tap is enough to select the costume.
    tapIcon(4);
    frames(2);
    EXPECT_FALSE(ClassSliderYesNoMain::SliderYesNoMain);
    EXPECT_EQ(Prefs::getString("NAME_WARDROBE"), "WINTER");
    // The free default is included: in the other edition it gets its key as soon as the shop
    // opens.
    for (const char* c : {"DEFAULT", "SUMMER", "AUTUMN", "WINTER", "WIKING", "PIRATE"})
        EXPECT_FALSE(Prefs::store()->hasKey(W::ownedKey(c))) << c;
}

TEST_F(WardrobeTest, TheDialogClosesByItselfAfterItsWaitInRealTime) {
    openShop();
    // The fifth argument is the wait in seconds before the dialog closes by itself.
    ClassSliderYesNoMain::Show("Not enough\n money.", true, true, true, 1, 30);
    ClassSliderYesNoMain* first = ClassSliderYesNoMain::SliderYesNoMain.get();
    ASSERT_NE(first, nullptr);
    // A second call while the dialog is up changes its text and creates no other one. The pointer
    // taken above is compared to prove it.
    ClassSliderYesNoMain::Show("Confirm you\npurchase.", true, false, true, 0, 30);
    EXPECT_EQ(ClassSliderYesNoMain::SliderYesNoMain.get(), first) << "one dialog at a time";
    EXPECT_EQ(dialogText(), "Confirm you\npurchase.") << "refilled";
    // 50 frames are about 0.83 seconds, so the wait of one second is still running.
    frames(50); // slid in, before the second is over
    EXPECT_TRUE(ClassSliderYesNoMain::SliderYesNoMain);
    // Together with the 50 before, 80 frames are about 1.33 seconds. The slide out takes longer,
    // so the end is awaited separately.
    frames(30); // past one second: it closes and slides out
    untilDialogGone();
    EXPECT_FALSE(ClassSliderYesNoMain::SliderYesNoMain);
    EXPECT_FALSE(ClassLevelController::IsGamePlayPause);
}

} // namespace

namespace {

// Icons set up wrongly in a scene: a price below 0 is free (it would otherwise pay the player
// for buying), a number outside 1..6 has no costume and ignores taps.
TEST_F(WardrobeTest, BadIconValuesAreMadeHarmless) {
    openOn(2);
    setCoins(100);
    engine::GameObject* holder = world->createObject("badIcons");
    // The fields are filled in before the next frame runs, since the icon corrects its values
    // during its first frames.
    auto* negative = holder->addComponent<W>();
    // The scene has an icon 3 as well, so the test keeps its own pointer and does not use icon(3),
    // which could return either.
    negative->numIcon = 3;
    negative->realCost = -500;
    engine::GameObject* other = world->createObject("badIcon9");
    auto* unknown = other->addComponent<W>();
    unknown->numIcon = 9;
    // The 100 coins would cover this price, so a missing dialog is due to the number and not to
    // the money.
    unknown->realCost = 10;
    frames(2);
    EXPECT_EQ(negative->realCost, 0);
    EXPECT_TRUE(negative->isSales);
    EXPECT_EQ(unknown->nameWardrobe, "");
    // Called directly because this bare object has no place on the page that a finger could hit.
    unknown->onUIPointerUp();
    frames(2);
    EXPECT_FALSE(ClassSliderYesNoMain::SliderYesNoMain) << "no dialog for an icon without costume";
    EXPECT_FALSE(Prefs::store()->hasKey("NAME_WARDROBE"));
    EXPECT_FALSE(Prefs::store()->hasKey("IS_BUY1")) << "no key for an empty costume name";
    // Unchanged coins show that the negative price was not paid out: 100 minus -500 would have
    // made 600.
    EXPECT_EQ(ClassCoins::Instance().coins, 100);
}

} // namespace
