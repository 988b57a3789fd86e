#pragma once

#include "Audio.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundgen {

// 16-bit PCM RIFF/WAVE bytes of the clip; samples outside [-1, 1] are clamped.
std::vector<std::uint8_t> encodeWav16(const Audio& audio);

// Writes the clip as a 16-bit WAV file, creating parent folders. Throws std::runtime_error.
void writeWav16(const std::filesystem::path& file, const Audio& audio);

} // namespace soundgen
