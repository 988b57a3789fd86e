#pragma once
// The music player: one persistent object that plays one clip at a time through the mixer
// group "music" and keeps playing across scene changes. Muting sets the mixer's "musicValume".

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

class ClassMusic : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static engine::Ref<ClassMusic> Music;
    engine::Ref<engine::AudioSource> audioSours;

    // The same clip again goes on without restarting.
    static void PlayMusic(Clip clip, float volume, bool isLooping);
    static void PlayMusic(const std::string& nameClip, float volume, bool isLooping);
    // Stops and forgets the clip, so the next PlayMusic with it starts from the beginning.
    static void StopMusic();
    static void SetIsMute(bool isMute);

    void awake() override;

    static void registerType(engine::Registry& registry);

private:
    static ClassMusic& Instance();
};
