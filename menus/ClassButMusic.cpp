/*
 * Connects the shared on/off logic to the music channel, and offers TestMode() to apply a saved
 * mute where no toggle has started.
 */
#include "menus/ClassButMusic.h"

#include "core/ClassMusic.h"
#include "core/Prefs.h"
#include "engine/core/Reflection.h"

void ClassButMusic::TestMode() {
    if (Prefs::getInt(MUSIC_IDSAVE) == 1)
        ClassMusic::SetIsMute(true);
}

void ClassButMusic::applyMute(bool isMute) {
    ClassMusic::SetIsMute(isMute);
}

void ClassButMusic::registerType(engine::Registry& registry) {
    registry.add<ClassButMusic>("ClassButMusic").base<ClassBaseButtonOnOff>();
}
