// The local game service and the achievement keeper: pending acorns reported once when signed
// in, event achievements, the leaderboard, and the service's own screens.

#include <gtest/gtest.h>

#include <string>

#include "MenuWorld.h"
#include "core/Prefs.h"
#include "core/ServiceIds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"
#include "menus/ClassBrokenEggsSelector.h"
#include "objects/ClassAcorn.h"
#include "services/ClassAchi.h"
#include "services/ClassAchievements.h"
#include "services/ClassGameService.h"
#include "services/ClassGameServiceScreen.h"
#include "services/ClassLinks.h"

namespace {

class ServicesTest : public menus_test::MenuWorld {
protected:
    // Every test starts in the menu with the player signed out; those that need the service call
    // signIn themselves.
    void SetUp() override {
        MenuWorld::SetUp();
        makeWorld();
        ASSERT_TRUE(world->loadSceneNow("Menu"));
        frames(1);
    }
    // The answer to authenticate arrives in a later frame, so the frame before the check is
    // required. The null argument means no callback is given.
    void signIn() {
        ClassGameService::activate();
        ClassGameService::authenticate(nullptr);
        frames(1);
        ASSERT_TRUE(ClassGameService::isSignedIn());
    }
    // Raises the stored lifetime total and the pending count directly, without acorns in the
    // world. It bypasses ClassAcorn::AddCountEated, so the 50,000 award is not involved.
    void eat(int count) {
        for (int i = 0; i < count; ++i) {
            Prefs::setInt(ClassAcorn::COUNT_EATED_ACORNS, ClassAcorn::GetCountEated() + 1);
            ++ClassAcorn::CountAcornsEatedOnLevelForAchi;
        }
    }
};

TEST_F(ServicesTest, AcornsEatenSignedOutAreReportedOnceWhenSignedIn) {
    eat(7);
    ClassAchievements::UpdateAchievementsAndLeaderboards(); // a level completed signed out
    frames(2);
    EXPECT_EQ(ClassAcorn::CountAcornsEatedOnLevelForAchi, 7) << "kept pending";

    signIn();
    ClassAchievements::UpdateAchievementsAndLeaderboards(); // a level completed signed in
    // The first signed-in call must clear the pending count. If it did not, this one would report
    // the same acorns again and the steps would come to 14 instead of 7.
    ClassAchievements::UpdateAchievementsAndLeaderboards(); // and nothing eaten since
    frames(2);
    int eatAchievements = 0;
    for (const ClassAchi& a : ClassAchievements::Table()) {
        // More than one step marks an achievement that counts acorns. Each of those receives all
        // 7, while the single-step ones are awarded by events and must stay at 0.
        if (a.steps > 1) {
            ++eatAchievements;
            EXPECT_EQ(ClassGameService::achievementSteps(a.id), 7) << a.nameAchievement;
        } else {
            EXPECT_EQ(ClassGameService::achievementSteps(a.id), 0) << a.nameAchievement;
        }
    }
    // Guards the loop above: with no counting achievement in the table, its check for 7 would
    // never run.
    EXPECT_EQ(eatAchievements, 8);
    EXPECT_EQ(ClassAcorn::CountAcornsEatedOnLevelForAchi, 0);
    EXPECT_EQ(ClassGameService::bestScore(ClassAchievements::HIGHSCORES), 7);
}

TEST_F(ServicesTest, EventAchievementIsStoredLocallyAndReportedEveryTimeOnlyWhenSignedIn) {
    const std::string id = service_ids::kBeat10Levels;
    ClassAchievements::MakeAchiByName(ClassAchievements::BIT_10_LEVELS);
    frames(2);
    EXPECT_EQ(Prefs::getInt(ClassAchievements::BIT_10_LEVELS), 1);
    EXPECT_EQ(ClassGameService::achievementSteps(id), 0) << "signed out: never reaches it";

    signIn();
    ClassAchievements::MakeAchiByName(ClassAchievements::BIT_10_LEVELS);
    ClassAchievements::MakeAchiByName(ClassAchievements::BIT_10_LEVELS);
    // An unknown name must be ignored, adding no steps to the achievement under test.
    ClassAchievements::MakeAchiByName("NOT_AN_ACHIEVEMENT");
    frames(2);
    // The award made while signed out is not sent later, or the total would be 300.
    EXPECT_EQ(ClassGameService::achievementSteps(id), 200) << "two awards of 100 steps each";
    EXPECT_EQ(ClassAchievements::GetLocalAchiByID(id)->isMade, 1);
}

TEST_F(ServicesTest, IdentifiersCarryTheKidsSuffixExactlyInTheKidsEdition) {
    auto suffixCount = [](const std::string& id) {
        int n = 0;
        // Searching on from at + 1 finds repeats too: an id ending in "_kids_kids" gives 2, which
        // a plain search for the suffix would let through.
        for (size_t at = id.find("_kids"); at != std::string::npos; at = id.find("_kids", at + 1))
            ++n;
        return n;
    };
    // The edition is taken from the build here, not from ClassFlags::IsKids, which tests can
    // switch at run time.
    const int expected = TRUFFLO_KIDS ? 1 : 0;
    EXPECT_EQ(suffixCount(ClassAchievements::HIGHSCORES), expected);
    for (const ClassAchi& a : ClassAchievements::Table()) {
        EXPECT_EQ(suffixCount(a.id), expected) << a.id;
        if (expected) {
            EXPECT_EQ(a.id.substr(a.id.size() - 5), "_kids");
        }
    }
}

TEST_F(ServicesTest, ScreensListEveryAchievementMadeOrNotAndTheLeaderboard) {
    ClassGameService::showAchievementsUI();
    EXPECT_EQ(ClassGameServiceScreen::current(), nullptr) << "signed out: no screen";

    signIn();
    // 12 lies between two targets, so EAT_10 is made and EAT_50 is not.
    eat(12);
    ClassAchievements::UpdateAchievementsAndLeaderboards();
    frames(2);
    ClassGameService::showAchievementsUI();
    ClassGameServiceScreen* screen = ClassGameServiceScreen::current();
    ASSERT_NE(screen, nullptr);
    for (const std::string& name : ClassAchievements::AllNames())
        EXPECT_NE(screen->listing.find(name), std::string::npos) << name;
    // The space after the name keeps the search from matching a longer name with the same start,
    // as EAT_50 would match EAT_50000.
    EXPECT_NE(screen->listing.find("[x] EAT_10 "), std::string::npos) << "made";
    EXPECT_NE(screen->listing.find("[  ] EAT_50 "), std::string::npos) << "not made";

    ClassLinks::ClickLeaderboard();
    frames(1);
    // The pointer is fetched again because the leaderboard was opened while the achievements page
    // was up, and the old one may no longer be the current screen.
    screen = ClassGameServiceScreen::current();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->page, ClassGameServiceScreen::Page::Leaderboard);
    EXPECT_NE(screen->listing.find("12"), std::string::npos);
    screen->clickClose();
    frames(1);
    EXPECT_EQ(ClassGameServiceScreen::current(), nullptr);
}

TEST(AcornCounterText, PadsToFourDigits) {
    struct Case {
        int count;
        const char* text;
    };
    // Four digits are a minimum width, not a limit: 42 gains two zeros, while 12345 keeps all five
    // digits.
    for (Case c : {Case{1, "0001"}, Case{42, "0042"}, Case{9999, "9999"}, Case{12345, "12345"}})
        EXPECT_EQ(ClassBrokenEggsSelector::counterText(c.count), c.text);
}

class AcornCounterTest : public menus_test::MenuWorld {};

TEST_F(AcornCounterTest, HiddenForNoneShownPaddedOtherwise) {
    for (int eaten : {0, 42}) {
        // Stored before the world is built, so the counter finds the value when its scene starts.
        Prefs::setInt(ClassAcorn::COUNT_EATED_ACORNS, eaten);
        makeWorld();
        ASSERT_TRUE(world->loadSceneNow("Selector"));
        frames(2);
        engine::Transform* t = world->find("Canvas")->transform().find("but_score");
        // Must hold for a count of 0 as well: the counter is then inactive, not absent.
        ASSERT_NE(t, nullptr);
        engine::GameObject* counter = &t->gameObject();
        auto* behaviour = counter->getComponent<ClassBrokenEggsSelector>();
        EXPECT_EQ(counter->activeSelf(), eaten != 0) << eaten;
        if (eaten) {
            EXPECT_EQ(behaviour->countEated->text(), "0042");
            EXPECT_EQ(behaviour->countEaterFon->text(), "0042");
        }
    }
}

} // namespace
