/*
 * Clears or seeds the saved progress by writing integer keys one by one. A single list names
 * everything a clear touches, and the clear sets each entry to 0. IS_GAME_WAS_LOADED is on that
 * list, so after a clear the kids edition's first start opens the levels again.
 */
#include "menus/ClassSavedProgress.h"

#include "core/ClassCoins.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassPreloader.h"
#include "objects/ClassAcorn.h"
#include "services/ClassLinks.h"
#include "services/ClassPlayFreeInLevel.h"
#include "shop/ClassIconSliderWardrobe.h"

std::vector<std::string> ClassSavedProgress::clearedKeys() {
    std::vector<std::string> keys;
    // Keys are grouped by level, not by kind: level 1 gives its five keys, then level 2, so 10
    // levels put 50 keys ahead of the rest.
    for (int n = 1; n <= ClassFlags::CountLevels; ++n)
        for (const std::string* prefix :
             {&ClassIconLevel::OpenLevel, &ClassIconLevel::PassedLevel, &ClassIconLevel::ScoreLevel,
              &ClassIconLevel::MaxScoreLevel, &ClassIconLevel::NoSkipLevel})
            keys.push_back(Prefs::levelKey(*prefix, n));
    keys.insert(keys.end(),
                {ClassPreloader::COUNT_GAME_LOADED,
                 ClassPreloader::COUNT_GAME_LOADED_AFTER_CLICK_GLT2, ClassLinks::IsWasClickToGLT2,
                 ClassPlayFreeInLevel::AUTO_SHOW_PROMO_IN_LEVEL, ClassPreloader::IS_GAME_WAS_LOADED,
                 ClassIconLevel::NumCurrentLevel, ClassCoins::SAVE_COINS});
    // The costume names are fixed here; a new costume needs its name added, or its owned flag
    // survives a clear.
    for (const char* costume : {"AUTUMN", "WINTER", "SUMMER", "DEFAULT", "WIKING", "PIRATE"})
        keys.push_back(ClassIconSliderWardrobe::ownedKey(costume));
    keys.insert(keys.end(), {ClassAcorn::COUNT_EATED_ACORNS, ClassIconSliderWardrobe::IS_USE,
                             ClassIconLevel::IS_GAMEOVER, ClassAcorn::IS_GET_50000});
    return keys;
}

void ClassSavedProgress::clearProgress() {
    // Keys are set to 0, not removed, so a later read finds a stored 0 and not its own default.
    for (const std::string& key : clearedKeys())
        Prefs::setInt(key, 0);
    // This flag lives in memory and not among the keys, so it has to be cleared separately.
    ClassFlags::IsOpenAllLevels = false;
}

bool ClassSavedProgress::openAllLevelsIfKidsFirstStart() {
    if (Prefs::getInt(ClassPreloader::IS_GAME_WAS_LOADED) != 0)
        return false;
    for (int n = 2; n <= ClassFlags::CountLevels; ++n) {
        Prefs::setInt(Prefs::levelKey(ClassIconLevel::OpenLevel, n), 1);
        Prefs::setInt(Prefs::levelKey(ClassIconLevel::NoSkipLevel, n), 0);
        Prefs::setInt(Prefs::levelKey(ClassIconLevel::PassedLevel, n), 1);
    }
    // Written last, so the levels are all stored before the first start counts as done.
    Prefs::setInt(ClassPreloader::IS_GAME_WAS_LOADED, 1);
    return true;
}
