// Saved progress: the defaults of a fresh install, clearing progress, the kids edition's first
// start, and the per-level key form.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SpineWorld.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "menus/ClassButMusic.h"
#include "menus/ClassButSound.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassSavedProgress.h"
#include "shop/ClassIconSliderWardrobe.h"
#include "shop/ClassShopScroll.h"

namespace {

// Pins down which preference keys the game reads, clears and writes, using the fixture's key
// store. A broad list of keys serves two sweeps: after plain reads none of them may exist, and
// after clearing progress exactly the expected ones may have lost their value. Further tests fix
// the spelling of level keys, the order of the cleared keys and the one-time opening of levels in
// the kids edition. Key names are written out as literals here, so renaming one in the game, which
// would orphan existing saves, makes a test fail.
class SavedKeys : public spine_test::SpineWorld {};

// Builds the key independently of Prefs::levelKey, so the tests don't check that function against
// itself: "OpenLevel" and 7 give "OpenLevel7".
std::string level(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// Every key the game saves (with costume and level keys spelled out), for sweeping the store.
std::vector<std::string> everyKey() {
    std::vector<std::string> keys;
    // Runs to 80 although clearing stops at 79, so the keys of level 80 act as a control that must
    // survive.
    for (int n = 1; n <= 80; ++n)
        for (const char* p :
             {"OpenLevel", "PassedLevel", "NoSkipLevel", "ScoreLevel", "MaxScoreLevel"})
            keys.push_back(level(p, n));
    for (const char* k : {"NumCurrentLevel",
                          "NumLevelReadyForOpen",
                          "IsStoryWas",
                          "MAX_LEVELS",
                          "IS_GAMEOVER",
                          "REMEMBER_POSITION",
                          "PREFS_NAME_OPEN",
                          "WARDROBE",
                          "WARDROBE_SELECTED_WAS",
                          "NAME_WARDROBE",
                          "IS_USE",
                          "SAVE_COINS",
                          "MUSIC_IDSAVE",
                          "SOUND_IDSAVE",
                          "SHOW_DEBUG",
                          "COUNT_EATED_ACORNS",
                          "IS_GET_50000",
                          "IS_USE_SKIP",
                          "BEST_ACORNS_TAKEN",
                          "EAT_10",
                          "EAT_50",
                          "EAT_100",
                          "EAT_500",
                          "EAT_1000",
                          "EAT_2000",
                          "EAT_5000",
                          "EAT_10000",
                          "EAT_50000",
                          "USE_WARDROBE",
                          "SKIP_LEVEL",
                          "BIT_10_LEVELS",
                          "BIT_30_LEVELS",
                          "BIT_60_LEVELS",
                          "COUNT_GAME_LOADED",
                          "COUNT_GAME_LOADED_AFTER_CLICK_GLT2",
                          "IsWasClickToGLT2",
                          "AUTO_SHOW_PROMO_IN_LEVEL",
                          "IS_GAME_WAS_LOADED"})
        keys.push_back(k);
    // The costume's name goes in front without a separator: "SUMMER" gives "SUMMERIS_BUY1".
    for (const char* costume : {"DEFAULT", "SUMMER", "AUTUMN", "WINTER", "WIKING", "PIRATE"})
        keys.push_back(std::string(costume) + "IS_BUY1");
    return keys;
}

TEST_F(SavedKeys, FreshInstallReadsTheDefaults) {
    makeWorld();
    EXPECT_TRUE(ClassIconLevel::isLevelOpen(1)) << "level 1 is open without its key";
    EXPECT_FALSE(ClassIconLevel::isLevelOpen(2));
    EXPECT_EQ(Prefs::getInt(ClassIconLevel::NumCurrentLevel), 0);
    EXPECT_EQ(ClassIconSliderWardrobe::getNameWardrobe(), "DEFAULT");
    EXPECT_EQ(ClassShopScroll::getWardrobeIcon(), 2);
    EXPECT_EQ(Prefs::getInt("SAVE_COINS"), 0);
    EXPECT_EQ(Prefs::getInt(ClassButMusic::MUSIC_IDSAVE), 0) << "music on";
    EXPECT_EQ(Prefs::getInt(ClassButSound::SOUND_IDSAVE), 0) << "sounds on";
    // Has to come after the reads above, since it shows that none of them stored its default. A
    // stored default would make a fresh install look like one with saved progress.
    for (const std::string& key : everyKey())
        EXPECT_FALSE(store().hasKey(key)) << key << " is written by merely reading";
}

// Needs no world, as the key is built from its prefix and number alone.
TEST_F(SavedKeys, LevelKeysHaveTheNumberWithoutLeadingZeros) {
    EXPECT_EQ(Prefs::levelKey(ClassIconLevel::PassedLevel, 10), "PassedLevel10");
    EXPECT_EQ(Prefs::levelKey(ClassIconLevel::OpenLevel, 7), "OpenLevel7");
}

TEST_F(SavedKeys, ClearingProgressTouchesExactlyTheListedKeys) {
    makeWorld();
    const std::vector<std::string> keys = everyKey();
    // 7 differs from 0, the value read for an absent key, so a cleared key can be told from an
    // untouched one.
    for (const std::string& key : keys)
        store().setInt(key, 7);
    // Must follow the loop, which has just stored a number under this same key. The comparison
    // below skips the key for that reason and its text is checked separately.
    store().setString("NAME_WARDROBE", "PIRATE");
    // Set beforehand so that the final check proves the call switches it off; otherwise it might
    // have been false all along.
    ClassFlags::IsOpenAllLevels = true;

    ClassSavedProgress::clearProgress();

    // The expected keys are listed by hand and not taken from clearedKeys(), so a key wrongly
    // added to or dropped from the game's list is noticed.
    std::set<std::string> cleared;
    for (int n = 1; n <= 79; ++n)
        for (const char* p :
             {"OpenLevel", "PassedLevel", "ScoreLevel", "MaxScoreLevel", "NoSkipLevel"})
            cleared.insert(level(p, n));
    for (const char* k :
         {"COUNT_GAME_LOADED", "COUNT_GAME_LOADED_AFTER_CLICK_GLT2", "IsWasClickToGLT2",
          "AUTO_SHOW_PROMO_IN_LEVEL", "IS_GAME_WAS_LOADED", "NumCurrentLevel", "SAVE_COINS",
          "AUTUMNIS_BUY1", "WINTERIS_BUY1", "SUMMERIS_BUY1", "DEFAULTIS_BUY1", "WIKINGIS_BUY1",
          "PIRATEIS_BUY1", "COUNT_EATED_ACORNS", "IS_USE", "IS_GAMEOVER", "IS_GET_50000"})
        cleared.insert(k);

    for (const std::string& key : keys) {
        if (key == "NAME_WARDROBE")
            continue;
        // Goes through every listed key, so it catches clearing too much as well as too little:
        // OpenLevel79 must read 0, while OpenLevel80 and MUSIC_IDSAVE must still read 7. A key
        // that was removed and one set to 0 both pass.
        EXPECT_EQ(store().getInt(key), cleared.count(key) ? 0 : 7) << key;
    }
    EXPECT_EQ(store().getString("NAME_WARDROBE"), "PIRATE") << "the costume stays selected";
    EXPECT_FALSE(ClassFlags::IsOpenAllLevels);
}

TEST_F(SavedKeys, ClearingWritesLevelsFirstThenTheCountersInOrder) {
    const std::vector<std::string> keys = ClassSavedProgress::clearedKeys();
    // Stops the test here if the list is too short, because the indexes below would otherwise run
    // past its end.
    ASSERT_GE(keys.size(), 5u * 79);
    EXPECT_EQ(keys[0], "OpenLevel1");
    EXPECT_EQ(keys[4], "NoSkipLevel1");
    // Five keys per level put key k of level n at 5 * (n - 1) + k: level 79 with k = 4 gives 394,
    // and the counters begin at 395.
    EXPECT_EQ(keys[5 * 79 - 1], "NoSkipLevel79");
    EXPECT_EQ(keys[5 * 79], "COUNT_GAME_LOADED");
    EXPECT_EQ(keys.back(), "IS_GET_50000");
}

TEST_F(SavedKeys, KidsFirstStartOpensEveryLevelAsSkippedOnce) {
    makeWorld();
    ASSERT_TRUE(ClassSavedProgress::openAllLevelsIfKidsFirstStart());
    EXPECT_FALSE(store().hasKey("OpenLevel1")) << "level 1 needs no key";
    // Samples the first level that gets keys, one in the middle and the last one.
    for (int n : {2, 40, 79}) {
        EXPECT_EQ(store().getInt(level("OpenLevel", n)), 1);
        EXPECT_EQ(store().getInt(level("PassedLevel", n)), 1);
        // An absent key also reads as 0, so its presence is checked first: the 0 that marks a
        // level as skipped has to be really stored.
        ASSERT_TRUE(store().hasKey(level("NoSkipLevel", n)));
        EXPECT_EQ(store().getInt(level("NoSkipLevel", n)), 0);
    }
    EXPECT_FALSE(store().hasKey("OpenLevel80"));
    EXPECT_EQ(store().getInt("IS_GAME_WAS_LOADED"), 1);

    // The first start left 0 here. With 1 in its place, a second opening that wrote the keys again
    // would be seen.
    store().setInt("NoSkipLevel5", 1); // played since
    EXPECT_FALSE(ClassSavedProgress::openAllLevelsIfKidsFirstStart());
    EXPECT_EQ(store().getInt("NoSkipLevel5"), 1) << "the second start changes nothing";
}

} // namespace
