/*
 * Connects the shared on/off logic to the effects channel and logs the state at start.
 */
#include "menus/ClassButSound.h"

#include <cstdlib>

#include "core/ClassSound.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/Reflection.h"

void ClassButSound::TestMode() {
    // This local is inverted against the field of the same name: a saved 1 gives 0 here, so 0
    // means off and leads to the mute.
    int isModeOff = std::abs(Prefs::getInt(SOUND_IDSAVE) - 1);
    engine::log::info("ClassButSound TestMode IsModeOff=" + std::to_string(isModeOff));
    if (isModeOff == 0)
        ClassSound::SetIsMute(true);
}

void ClassButSound::start() {
    ClassBaseButtonOnOff::start();
    engine::log::info("ClassButSound Start isModeOff=" + std::to_string(isModeOff));
}

void ClassButSound::applyMute(bool isMute) {
    ClassSound::SetIsMute(isMute);
}

void ClassButSound::registerType(engine::Registry& registry) {
    registry.add<ClassButSound>("ClassButSound").base<ClassBaseButtonOnOff>();
}
