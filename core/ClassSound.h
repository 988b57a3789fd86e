#pragma once
// Sound effects. Each effect is an object of its own, routed to the mixer group "sound", that
// removes itself at the first physics step after its clip has ended. Muting sets the mixer's
// "soundsValume" level, so it holds for every effect until unmuted.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioMixer;
class Registry;
} // namespace engine

class ClassSound : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    engine::Ref<engine::AudioSource> audioSours;
    bool isDestroyAfterOver = false;

    // The running world's mixer (the resource "MyAudioMixer"); nullptr without audio.
    static engine::AudioMixer* Mixer();

    // A one-shot effect by resource path; it removes itself when it has finished.
    static ClassSound* Play(const std::string& nameClip, float volume = 1, bool isLoop = false);
    static ClassSound* Play(Clip clip, float volume, bool isLoop, bool isDestroyAfterOver);
    // Plays on a source the caller owns; nothing without a clip.
    static void Play(Clip clip, engine::AudioSource& audioS, float volume, bool isLoop);
    // A stopped effect holding the clip, kept until its owner removes it (looping gadgets).
    static ClassSound* GetSoundByName(const std::string& nameClip);
    static Clip GetAudioclipByName(const std::string& nameClip);
    static void SetIsMute(bool isMute);

    void play(float volume, bool isDestroyAfterOver, bool isLoop);
    void setVolume(float volume);
    void stop();

    void fixedUpdate() override;

    static void registerType(engine::Registry& registry);

private:
    static ClassSound* makeEffect(const std::string& objectName, Clip clip);
};
