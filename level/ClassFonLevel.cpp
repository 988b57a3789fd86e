/*
 * Starts the season's sound one physics step into the level and, when shot() is called, swaps the
 * live background for a photograph of it. Both jobs run as routines on this object, so their waits
 * spread over physics steps instead of holding up a frame. The photo path captures through the
 * main camera and puts the result on this object's own sprite.
 */
#include "level/ClassFonLevel.h"

#include <string>

#include "core/ClassMusic.h"
#include "core/ClassMyObject.h"
#include "core/ClassSound.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "level/BackgroundPhoto.h"
#include "level/ClassFonElements.h"
#include "level/ClassLevelController.h"
#include "level/FonSeason.h"

namespace {
constexpr int kStepsBeforePhoto = 59;
}

engine::Ref<ClassFonLevel> ClassFonLevel::FonLevel;

void ClassFonLevel::start() {
    audioSoursFonSounds = gameObject().addComponent<engine::AudioSource>();
    FonLevel = this;
    startRoutine(playMus());
    // The scenery is looked up by name once; a scene without it still gets its music, since that
    // routine is already started.
    if (engine::GameObject* elements = world().find("elementsFon"))
        elements->addComponent<ClassFonElements>();
    else
        engine::log::warn("ClassFonLevel: the scene has no \"elementsFon\"");
}

engine::Routine ClassFonLevel::playMus() {
    // One physics step: the level controller has taken the level number by then.
    co_await engine::nextFixedStep();
    FonSeason season = FonSeason::forLevel(ClassLevelController::NumLevel);
    // An empty ambience name means the season has no ambient loop, so only the music plays.
    if (!season.ambience.empty())
        ClassSound::Play(ClassSound::GetAudioclipByName(season.ambience), season.ambienceVolume,
                         true, false);
    ClassMusic::PlayMusic(season.music, season.musicVolume, true);
}

void ClassFonLevel::shot() {
    startRoutine(shotRoutine());
}

engine::Routine ClassFonLevel::shotRoutine() {
    for (int i = 0; i < kStepsBeforePhoto; ++i)
        co_await engine::nextFixedStep();
    engine::Camera* camera = world().mainCamera();
    if (!camera || !world().system<engine::RenderSystem>()) {
        // Without a picture the pieces must stay, or the background would be lost.
        engine::log::warn("ClassFonLevel shot: no camera or no rendering; the background stays");
        co_return;
    }
    // The before and after actions bracket the capture. The early return above comes first, so
    // neither has run when no picture can be taken.
    ClassMyObject::ActionBeforCreateBackground();

    // Camera size and screen size are read after the wait, so the photo fits the view as it is
    // now, not as it was when shot() was called.
    const engine::ScreenSize& screen = world().screen();
    PhotoSize size =
        BackgroundPhoto::fonLevelSize(camera->orthographicSize, screen.width, screen.height);
    std::string photo = BackgroundPhoto::Take(*camera, size);
    engine::log::info("ClassFonLevel shot: camera pixel height " + std::to_string(screen.height));
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
        sprite && !photo.empty())
        BackgroundPhoto::showOn(*sprite, photo, *camera);

    ClassMyObject::ActionAfterCreateBackground();
    if (engine::GameObject* veil = pelena.get())
        world().destroy(veil);
}

void ClassFonLevel::registerType(engine::Registry& registry) {
    registry.add<ClassFonLevel>("ClassFonLevel")
        .field("pelena", &ClassFonLevel::pelena)
        .method("shot", &ClassFonLevel::shot);
}
