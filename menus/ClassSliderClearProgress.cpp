/*
 * Resets the saved play data by writing zeros over the stored keys rather than deleting them. The
 * wipe is a static step of its own, so it can run without a scene change. The OK handler runs it
 * first and then fades to the selector, so the scene change starts with the store already cleared.
 */
#include "menus/ClassSliderClearProgress.h"

#include "core/ClassCoins.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "engine/core/Reflection.h"
#include "menus/AutoFade.h"

void ClassSliderClearProgress::clearSavedProgress() {
    // Levels are numbered from 1, so the bound is inclusive. Five keys are written per level: 20
    // levels would mean 100 writes.
    for (int n = 1; n <= ClassFlags::CountLevels; ++n)
        for (const char* prefix :
             {"OpenLevel", "PassedLevel", "ScoreLevel", "MaxScoreLevel", "NoSkipLevel"})
            Prefs::setInt(Prefs::levelKey(prefix, n), 0);
    for (const char* key :
         {"COUNT_GAME_LOADED", "COUNT_GAME_LOADED_AFTER_CLICK_GLT2", "IsWasClickToGLT2",
          "AUTO_SHOW_PROMO_IN_LEVEL", "IS_GAME_WAS_LOADED", "NumCurrentLevel"})
        Prefs::setInt(key, 0);
    Prefs::setInt(ClassCoins::SAVE_COINS, 0);
    // The keeper reloads, so the shown balance follows the store.
    ClassCoins::forget();
    for (const char* costume : {"AUTUMN", "WINTER", "SUMMER", "DEFAULT", "WIKING", "PIRATE"})
        Prefs::setInt(std::string(costume) + "IS_BUY1", 0);
    for (const char* key : {"COUNT_EATED_ACORNS", "IS_USE", "IS_GAMEOVER", "IS_GET_50000"})
        Prefs::setInt(key, 0);
    // This flag lives in memory, so clearing the store does not reach it.
    ClassFlags::IsOpenAllLevels = false;
}

void ClassSliderClearProgress::clickOk() {
    clearSavedProgress();
    AutoFade::LoadLevel("Selector", 0.5f, 0.5f, engine::Color::black());
}

void ClassSliderClearProgress::registerType(engine::Registry& registry) {
    registry.add<ClassSliderClearProgress>("ClassSliderClearProgress")
        .base<ClassBaseMenuSlider>()
        .method("clickOk", &ClassSliderClearProgress::clickOk);
}
