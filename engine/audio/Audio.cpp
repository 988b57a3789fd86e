/*
 * Makes audio sources known to the reflection registry and adds the audio system to a world, with
 * a device backend if one is wanted and opens.
 */
#include "engine/audio/Audio.h"

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

// The clip is a property so that changing it goes through setClipPath; the fields are bound to the
// data members directly.
void registerAudioTypes(Registry& registry) {
    registry.add<AudioSource>("AudioSource")
        .property("clip", &AudioSource::clipPath, &AudioSource::setClipPath)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mixerGroup", &AudioSource::mixerGroup)
        .method("playAudio", &AudioSource::play)
        .method("stopAudio", &AudioSource::stop);
}

// A second call returns the existing system and ignores tryDevice. If no device opens, backend
// stays null and the system is added all the same.
AudioSystem& installAudio(World& world, bool tryDevice) {
    if (auto* existing = world.system<AudioSystem>())
        return *existing;
    std::unique_ptr<AudioBackend> backend;
    if (tryDevice) {
        std::string error;
        backend = openSdlMixerBackend(error);
        if (backend)
            log::info("Audio: " + backend->describe());
        else
            log::warn("Audio: " + error + "; the game goes on without sound");
    } else {
        log::info("Audio: no device asked for; the game runs without sound");
    }
    auto* system = world.addSystem<AudioSystem>(world, std::move(backend));
    system->loadMixer();
    return *system;
}

} // namespace engine
