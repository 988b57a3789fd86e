/*
 * Plays music through one object, which Instance makes on first need and finds again through the
 * static Music. awake gives that object its audio source and keeps it over scene loads; PlayMusic
 * and StopMusic then work on this source. SetIsMute goes straight to the mixer, so it needs no
 * player.
 */
#include "core/ClassMusic.h"

#include "core/ClassSound.h"
#include "core/GameWorld.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace {
constexpr const char* kGroup = "music";
constexpr const char* kLevelParameter = "musicValume";
// A level of 0 dB leaves the sound unchanged, while -80 dB is practically silence.
constexpr float kMutedDb = -80.0f;
} // namespace

engine::Ref<ClassMusic> ClassMusic::Music;

ClassMusic& ClassMusic::Instance() {
    // The reference also reads as empty once the player is gone with its world, and a new one is
    // then made in the running world.
    if (!Music) {
        engine::GameObject* object = gameWorld().createObject("ClassMusic");
        Music = object->addComponent<ClassMusic>();
    }
    return *Music;
}

void ClassMusic::awake() {
    world().dontDestroyOnLoad(&gameObject());
    audioSours = gameObject().addComponent<engine::AudioSource>();
}

void ClassMusic::PlayMusic(Clip clip, float volume, bool isLooping) {
    ClassMusic& music = Instance();
    engine::AudioSource* source = music.audioSours.get();
    // Clip pointers are compared, and a repeated request returns here before its volume and loop
    // values are applied.
    if (!source || source->clip() == clip)
        return;
    source->stop();
    source->setClip(std::move(clip));
    source->volume = volume;
    source->loop = isLooping;
    source->play();
    engine::AudioMixer* mixer = ClassSound::Mixer();
    // A mixer that lacks the group gets an empty group name; with no mixer to ask, the name is
    // kept.
    source->mixerGroup = mixer && !mixer->hasGroup(kGroup) ? "" : kGroup;
}

void ClassMusic::PlayMusic(const std::string& nameClip, float volume, bool isLooping) {
    PlayMusic(ClassSound::GetAudioclipByName(nameClip), volume, isLooping);
}

void ClassMusic::StopMusic() {
    engine::log::info("ClassMusic StopMusic");
    ClassMusic& music = Instance();
    engine::AudioSource* source = music.audioSours.get();
    if (source && source->clip()) {
        source->stop();
        // A clip left in place would make the next PlayMusic with it return early, and the music
        // would stay silent.
        source->setClip(nullptr);
    }
}

void ClassMusic::SetIsMute(bool isMute) {
    if (engine::AudioMixer* mixer = ClassSound::Mixer())
        mixer->setFloat(kLevelParameter, isMute ? kMutedDb : 0.0f);
    else
        engine::log::warn("ClassMusic SetIsMute: no audio in this world");
}

void ClassMusic::registerType(engine::Registry& registry) {
    registry.add<ClassMusic>("ClassMusic");
}
