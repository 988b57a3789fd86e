/*
 * Builds each effect as a new object holding a ClassSound and an audio source, then starts it. The
 * Play overload that takes a name looks up the clip and passes it to the one that takes a clip,
 * which calls makeEffect and then play. From there fixedUpdate watches the source and destroys the
 * object once it falls silent, if isDestroyAfterOver is set. The lookups return null without a
 * world or audio system, but making an effect needs a world.
 */
#include "core/ClassSound.h"

#include "core/GameWorld.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace {

constexpr const char* kGroup = "sound";
constexpr const char* kLevelParameter = "soundsValume";
constexpr float kMutedDb = -80.0f;

engine::AudioSystem* audioSystem() {
    // gameWorldOrNull is used because gameWorld() would throw, and callers here expect null when
    // there is no audio.
    engine::World* world = gameWorldOrNull();
    return world ? world->system<engine::AudioSystem>() : nullptr;
}

// The last part of a resource path, as a clip's own name.
std::string clipName(const std::string& path) {
    // "Sounds/moneyReceive" becomes "moneyReceive"; a path without a slash is returned whole.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

engine::AudioMixer* ClassSound::Mixer() {
    // The audio system reads the mixer resource "MyAudioMixer" when it is installed.
    engine::AudioSystem* audio = audioSystem();
    return audio ? &audio->mixer() : nullptr;
}

ClassSound::Clip ClassSound::GetAudioclipByName(const std::string& nameClip) {
    engine::AudioSystem* audio = audioSystem();
    return audio ? audio->clip(nameClip) : nullptr;
}

// Leaves the effect silent, so the caller can set its flags before anything plays.
ClassSound* ClassSound::makeEffect(const std::string& objectName, Clip clip) {
    engine::GameObject* object = gameWorld().createObject(objectName);
    auto* sound = object->addComponent<ClassSound>();
    auto* source = object->addComponent<engine::AudioSource>();
    source->mixerGroup = kGroup;
    source->setClip(std::move(clip));
    sound->audioSours = source;
    return sound;
}

ClassSound* ClassSound::Play(const std::string& nameClip, float volume, bool isLoop) {
    return Play(GetAudioclipByName(nameClip), volume, isLoop, true);
}

// With isDestroyAfterOver set, the returned pointer is good only while the effect plays, since
// fixedUpdate then destroys its object. Pass false to keep the effect for later use.
ClassSound* ClassSound::Play(Clip clip, float volume, bool isLoop, bool isDestroyAfterOver) {
    ClassSound* sound = makeEffect("ClassSound", std::move(clip));
    // The two flags change places here: play takes the destroy flag before the loop flag.
    sound->play(volume, isDestroyAfterOver, isLoop);
    return sound;
}

void ClassSound::Play(Clip clip, engine::AudioSource& audioS, float volume, bool isLoop) {
    // Returning this early leaves the caller's source as it was, with its old clip and settings.
    if (!clip)
        return;
    audioS.mixerGroup = kGroup;
    audioS.setClip(std::move(clip));
    audioS.volume = volume;
    audioS.loop = isLoop;
    audioS.play();
}

ClassSound* ClassSound::GetSoundByName(const std::string& nameClip) {
    ClassSound* sound = makeEffect(clipName(nameClip), GetAudioclipByName(nameClip));
    // The effect is not playing yet, so with this flag set the first fixedUpdate would destroy it.
    sound->isDestroyAfterOver = false;
    return sound;
}

void ClassSound::SetIsMute(bool isMute) {
    if (engine::AudioMixer* mixer = Mixer())
        mixer->setFloat(kLevelParameter, isMute ? kMutedDb : 0.0f);
    else
        engine::log::warn("ClassSound SetIsMute: no audio in this world");
}

void ClassSound::play(float volume, bool destroyAfterOver, bool isLoop) {
    isDestroyAfterOver = destroyAfterOver;
    // The source is a separate component and may be gone before this one, so it is looked up and
    // tested at each use.
    if (engine::AudioSource* source = audioSours.get()) {
        source->volume = volume;
        source->loop = isLoop;
        source->play();
    }
}

void ClassSound::setVolume(float volume) {
    if (engine::AudioSource* source = audioSours.get())
        source->volume = volume;
}

void ClassSound::stop() {
    if (engine::AudioSource* source = audioSours.get())
        source->stop();
}

void ClassSound::fixedUpdate() {
    engine::AudioSource* source = audioSours.get();
    // A missing source counts as finished, or the object would never be removed. A looping effect
    // lasts until stop() is called, and goes at the next step if the flag is set.
    if (isDestroyAfterOver && (!source || !source->isPlaying()))
        world().destroy(&gameObject());
}

void ClassSound::registerType(engine::Registry& registry) {
    registry.add<ClassSound>("ClassSound")
        .field("isDestroyAfterOver", &ClassSound::isDestroyAfterOver)
        .method("stop", &ClassSound::stop);
}
