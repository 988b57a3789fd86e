/*
 * Ends the story in one step: marks the press, stops the music, saves the seen flag and fades into
 * the first level.
 */
#include "menus/ClassButStoryNext.h"

#include "core/ClassMusic.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "menus/AutoFade.h"
#include "menus/ClassIconLevel.h"

namespace {
constexpr float kFadeTime = 0.5f;
constexpr int kFirstLevel = 1;
} // namespace

void ClassButStoryNext::start() {
    // The flag is static and outlives the scene, so a press from an earlier visit has to be
    // cleared.
    IsBtnPress = false;
}

void ClassButStoryNext::startLevel_1() {
    engine::log::info("ClassButStoryNext startLevel_1");
    IsBtnPress = true;
    ClassMusic::StopMusic();
    // Saved before the load begins; ClassButtonPlay::sceneAfterPlay() reads this value to skip the
    // story next time.
    Prefs::setInt(ClassIconLevel::IsStoryWas, 1);
    AutoFade::LoadLevelByInd(kFirstLevel, kFadeTime, kFadeTime, engine::Color::black());
}

void ClassButStoryNext::registerType(engine::Registry& registry) {
    registry.add<ClassButStoryNext>("ClassButStoryNext")
        .method("startLevel_1", &ClassButStoryNext::startLevel_1);
}
