#include "menus/ClassButSound.h"

#include <cstdlib>

#include "core/ClassSound.h"
#include "core/Prefs.h"
#include "engine/Log.h"

void ClassButSound::TestMode() {
    int isModeOff = std::abs(Prefs::getInt(SOUND_IDSAVE) - 1);
    engine::log::info("ClassButSound TestMode IsModeOff=" + std::to_string(isModeOff));
    if (isModeOff == 0)
        ClassSound::SetIsMute(true);
}
