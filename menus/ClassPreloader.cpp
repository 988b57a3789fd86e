#include "menus/ClassPreloader.h"

#include "core/Prefs.h"

int ClassPreloader::GetCountGameLoaded() {
    return Prefs::getInt(COUNT_GAME_LOADED);
}

int ClassPreloader::GetCountGameLoadedAfterClickToGLT2() {
    return Prefs::getInt(COUNT_GAME_LOADED_AFTER_CLICK_GLT2);
}
