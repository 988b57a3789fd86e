#pragma once
// Where voices sound: SDL2_mixer on a device, or nowhere. Sources keep their own clocks, so the
// game sees the same "is playing" with either backend.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct AudioClip;

using VoiceId = uint64_t; // 0 is no voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool hasDevice() const = 0;
    virtual std::string describe() const = 0;
    // Decodes the file for the device (nothing without one).
    virtual void loadSample(AudioClip& clip, const std::filesystem::path& file) = 0;
    virtual VoiceId play(const AudioClip& clip, bool loop, float gain) = 0;
    virtual void stop(VoiceId voice) = 0;    // silences it now
    virtual void release(VoiceId voice) = 0; // forgets a voice whose clip has ended
    virtual void setGain(VoiceId voice, float gain) = 0;
    virtual bool isVoiceActive(VoiceId voice) const = 0; // sounding on the device
    virtual float voiceGain(VoiceId voice) const = 0;    // the device's volume for it, 0..1
};

// Plays nothing; every source still runs its clock.
class SilentBackend : public AudioBackend {
public:
    bool hasDevice() const override { return false; }
    std::string describe() const override { return "silent"; }
    void loadSample(AudioClip&, const std::filesystem::path&) override {}
    VoiceId play(const AudioClip&, bool, float) override { return 0; }
    void stop(VoiceId) override {}
    void release(VoiceId) override {}
    void setGain(VoiceId, float) override {}
    bool isVoiceActive(VoiceId) const override { return false; }
    float voiceGain(VoiceId) const override { return 0; }
};

// SDL2_mixer on the default device; nullptr with `error` when no device opens.
std::unique_ptr<AudioBackend> openSdlMixerBackend(std::string& error);

} // namespace engine
