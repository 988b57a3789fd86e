#include "menus/ClassButMusic.h"

#include "core/ClassMusic.h"
#include "core/Prefs.h"

void ClassButMusic::TestMode() {
    if (Prefs::getInt(MUSIC_IDSAVE) == 1)
        ClassMusic::SetIsMute(true);
}
