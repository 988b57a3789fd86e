#pragma once
// What a WAV file's header says: format, channels, rate and the length of its sample data.
// Read without decoding, so lengths are known with no audio device.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct WavInfo {
    uint16_t format =
        0; // 1 PCM, 3 IEEE float, 6 A-law, 7 mu-law (extensible files: their subformat)
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;
    uint16_t blockAlign = 0; // bytes per frame (all channels)
    uint64_t frames = 0;
    uint64_t dataOffset = 0; // where the sample data starts in the file
    double seconds() const { return sampleRate ? double(frames) / double(sampleRate) : 0.0; }
};

// nullopt with `error` saying what is wrong. A data chunk that claims more bytes than the file
// holds (a recording cut short) counts the bytes present.
std::optional<WavInfo> readWavInfo(const std::filesystem::path& file, std::string& error);

} // namespace engine
