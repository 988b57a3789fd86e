// The advertising bookkeepers: the between-levels count and the debug console.

#include <gtest/gtest.h>

#include <algorithm>

#include "HudWorld.h"
#include "core/ClassFlags.h"
#include "services/ClassAdMobeInterlevelAds.h"

namespace {

using hud_test::HudWorld;

// Counts newline characters, so text after the last newline does not add a line.
int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Sixty additions overrun the limit of 21, and the peak is taken after each one, so a console that
// grew too long and was trimmed later would still fail.
TEST_F(HudWorld, ConsoleHoldsAtMost21LinesAndHidesWithoutDebug) {
    makeWorld();
    ClassAdMobeInterlevelAds& ads = ClassAdMobeInterlevelAds::Instance();
    ASSERT_TRUE(ads.consol);
    EXPECT_FALSE(ads.consol->gameObject().activeSelf());
    int most = 0;
    for (int i = 0; i < 60; ++i) {
        ads.addCountInterLevelHappened();
        most = std::max(most, lines(ads.consol->text()));
    }
    EXPECT_EQ(most, 21);
    EXPECT_EQ(ads.countInterLevelHappened, 60);
    EXPECT_NE(ads.consol->text().find("количество появлений межуровневого экрана=60"),
              std::string::npos);
    // The object was inactive at the start; with the flag on, the next showTextConsol call
    // activates it.
    ClassFlags::IsShowDebug = true;
    ads.showTextConsol("shown");
    EXPECT_TRUE(ads.consol->gameObject().activeSelf());
}

// Compares addresses taken before and after the scene load, so a second instance created by the
// new scene would show up.
TEST_F(HudWorld, InterlevelAdsSurviveASceneChange) {
    makeWorld();
    ClassAdMobeInterlevelAds* first = &ClassAdMobeInterlevelAds::Instance();
    EXPECT_EQ(&ClassAdMobeInterlevelAds::Instance(), first);
    useGameScenes();
    ASSERT_TRUE(world->loadSceneNow("HudGallery"));
    frames(1);
    EXPECT_EQ(&ClassAdMobeInterlevelAds::Instance(), first);
}

} // namespace
