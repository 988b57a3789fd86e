#pragma once
// Audio for one world: the mixer, the clips by resource path and the backend that sounds them
// (SDL2_mixer on a device, or silent). Once a frame, after the late updates, it ends the voices
// of finished one-shots, wraps looping clocks and passes volumes to the device.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

struct AudioClip;
class AudioSource;
class Resources;
class World;

class AudioSystem : public System {
public:
    AudioSystem(World& world, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }
    // Reads the mixer resource; keeps the standard mixer (and logs) when it cannot.
    bool loadMixer(std::string_view resourcePath = "MyAudioMixer");

    AudioBackend& backend() { return *backend_; }
    bool hasDevice() const { return backend_->hasDevice(); }

    // A clip by resource path (".wav"), read once; nullptr (logged once) when missing or broken.
    std::shared_ptr<const AudioClip> clip(std::string_view path);

    double now() const; // the clock sources run on: real seconds
    void add(AudioSource& source);
    size_t playingCount() const;

    void lateUpdate(World& world) override;

private:
    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    AudioMixer mixer_ = AudioMixer::standard();
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::vector<Ref<AudioSource>> sources_;
};

} // namespace engine
