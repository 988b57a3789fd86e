// The SDL2_mixer backend: one mixer channel per voice, volumes set before a channel starts. A
// PCM file already in the device's format plays from the file's own pages (mapped) instead of
// a decoded copy: the music and the ambient loops are megabytes each.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavInfo.h"

namespace engine {

namespace {

// The open device; closed when the backend and every decoded sample are gone.
struct SdlDevice {
    // Closes the mixer before the SDL audio subsystem beneath it, the reverse of the order in
    // openSdlMixerBackend().
    ~SdlDevice() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

constexpr int kFirstChannels = 32;

// Maps a gain of 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64. The clamp matters below zero
// as well: Mix_Volume takes a negative volume as a query and would change nothing.
int mixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

struct DeviceSample {
    std::shared_ptr<SdlDevice> device;
    Mix_Chunk* chunk = nullptr;
    void* mapped = nullptr; // the file, when the chunk plays from it
    size_t mappedLength = 0;
    ~DeviceSample() {
        if (chunk)
            Mix_FreeChunk(chunk); // halts the channels playing it first
        if (mapped)
            munmap(mapped, mappedLength);
    }
};

namespace {

class SdlMixerBackend : public AudioBackend {
public:
    explicit SdlMixerBackend(std::shared_ptr<SdlDevice> device) : device_(std::move(device)) {
        int channels = 0;
        Mix_QuerySpec(&frequency_, &format_, &channels);
        deviceChannels_ = static_cast<uint16_t>(channels);
        description_ = std::string("SDL2_mixer on '") +
                       (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + "', " +
                       std::to_string(frequency_) + " Hz, " + std::to_string(channels) +
                       " channels";
        owners_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    }
    ~SdlMixerBackend() override { Mix_HaltChannel(-1); }

    bool hasDevice() const override { return true; }
    std::string describe() const override { return description_; }

    void loadSample(AudioClip& clip, const std::filesystem::path& file) override {
        auto sample = std::make_shared<DeviceSample>();
        sample->device = device_;
        if (!mapDeviceFormat(file, *sample))
            sample->chunk = Mix_LoadWAV(file.string().c_str());
        if (!sample->chunk) {
            log::warn("Audio: " + file.string() + " cannot be decoded (" + Mix_GetError() +
                      "); it plays silently");
            return;
        }
        clip.sample = std::move(sample);
    }

    VoiceId play(const AudioClip& clip, bool loop, float gain) override {
        if (!clip.sample)
            return 0;
        int channel = freeChannel();
        if (channel < 0)
            return 0;
        // A channel keeps the volume of its previous sound, so setting it after the start could
        // let the first samples through at the wrong level.
        Mix_Volume(channel, mixVolume(gain));
        // The last argument counts repeats: -1 loops until halted, 0 plays once.
        if (Mix_PlayChannel(channel, clip.sample->chunk, loop ? -1 : 0) < 0)
            return 0;
        VoiceId id = nextVoice_++;
        owners_[static_cast<size_t>(channel)] = id;
        channels_[id] = channel;
        return id;
    }

    // Halts the channel only while this voice still owns it, so a late stop cannot cut off a newer
    // sound. The map entry goes in either case, or ended voices would pile up in channels_.
    void stop(VoiceId voice) override {
        if (int channel = owned(voice); channel >= 0) {
            Mix_HaltChannel(channel);
            owners_[static_cast<size_t>(channel)] = 0;
        }
        channels_.erase(voice);
    }

    // Forgets the id without halting, so the sound plays out its tail. The old id stays in owners_
    // until the channel is reused, but lookups begin in channels_ and no longer find it.
    void release(VoiceId voice) override { channels_.erase(voice); }

    void setGain(VoiceId voice, float gain) override {
        if (int channel = owned(voice); channel >= 0)
            Mix_Volume(channel, mixVolume(gain));
    }

    bool isVoiceActive(VoiceId voice) const override {
        int channel = owned(voice);
        return channel >= 0 && Mix_Playing(channel);
    }

    float voiceGain(VoiceId voice) const override {
        int channel = owned(voice);
        // A volume of -1 reads the channel's setting without changing it; 64 of 128 comes back as
        // 0.5.
        return channel >= 0 ? float(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME : 0.0f;
    }

private:
    // A 16-bit PCM file at the device's rate and channels: its samples are the device's own, so
    // the chunk plays from the mapped file (written pages stay private to the game).
    bool mapDeviceFormat(const std::filesystem::path& file, DeviceSample& out) const {
        std::string error;
        std::optional<WavInfo> info = readWavInfo(file, error);
        if (!info || info->format != 1 || info->bitsPerSample != 16 || format_ != AUDIO_S16LSB ||
            info->channels != deviceChannels_ || info->blockAlign != 2 * deviceChannels_ ||
            info->sampleRate != uint32_t(frequency_) || info->frames == 0)
            return false;
        const uint64_t bytes = info->frames * info->blockAlign;
        const size_t length = size_t(info->dataOffset + bytes);
        int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        void* map = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
        close(fd);
        if (map == MAP_FAILED)
            return false;
        out.chunk = Mix_QuickLoad_RAW(static_cast<Uint8*>(map) + info->dataOffset, Uint32(bytes));
        if (!out.chunk) {
            munmap(map, length);
            return false;
        }
        out.mapped = map;
        out.mappedLength = length;
        return true;
    }

    // The voice's channel while the voice still owns it: a channel whose sound ended may have
    // been handed to a newer voice.
    int owned(VoiceId voice) const {
        auto it = channels_.find(voice);
        if (it == channels_.end())
            return -1;
        // Say voice 3 ended on channel 5 and voice 9 then started there: channels_ still maps 3 to
        // 5, but owners_[5] is 9, so voice 3 gets -1 and cannot touch the new sound.
        return owners_[static_cast<size_t>(it->second)] == voice ? it->second : -1;
    }

    int freeChannel() {
        int channel = Mix_GroupAvailable(-1);
        if (channel >= 0)
            return channel;
        // With every channel busy the pool doubles, 32 to 64 the first time; passing -1 just asks
        // for the present count. owners_ must grow with it, because play() indexes it by channel.
        // If no channel is free even then, the result is -1 and play() gives up.
        int more = Mix_AllocateChannels(-1) * 2;
        owners_.resize(static_cast<size_t>(Mix_AllocateChannels(more)), 0);
        return Mix_GroupAvailable(-1);
    }

    std::shared_ptr<SdlDevice> device_;
    int frequency_ = 0; // the device's format
    Uint16 format_ = 0;
    uint16_t deviceChannels_ = 0;
    std::string description_;
    std::vector<VoiceId> owners_; // per channel: the voice that started it last
    std::unordered_map<VoiceId, int> channels_;
    VoiceId nextVoice_ = 1;
};

} // namespace

std::unique_ptr<AudioBackend> openSdlMixerBackend(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio cannot start: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no audio device opens: ") + Mix_GetError();
        // No SdlDevice exists yet to undo the init, so it is done by hand here, after the error
        // text has been read. Once the device object is made below, its destructor takes over.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlMixerBackend>(std::make_shared<SdlDevice>());
}

} // namespace engine
