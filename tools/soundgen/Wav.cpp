/*
 * Turns a clip of float samples into a 16-bit PCM WAV image in memory, then puts that image on
 * disk. The encoder sizes its buffer once and fills it by absolute offset, first the 44-byte
 * header and then the samples. The file writer encodes before touching the disk, so a clip the
 * encoder rejects leaves no folder or temporary file behind.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace soundgen {

namespace {

// Little-endian writes at a fixed offset of a pre-sized buffer.
void put16(std::uint8_t* at, std::uint16_t v) {
    at[0] = static_cast<std::uint8_t>(v & 0xff);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xff);
    }
}

// The array reference accepts only literals of four characters plus the terminator, which is not
// copied.
void putTag(std::uint8_t* at, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(tag[i]);
    }
}

} // namespace

std::vector<std::uint8_t> encodeWav16(const Audio& audio) {
    if (audio.channels < 1 || audio.sampleRate < 1) {
        throw std::runtime_error("WAV needs at least one channel and a positive sample rate");
    }
    const auto channels = static_cast<std::uint32_t>(audio.channels);
    const std::size_t count = audio.frames() * channels;
    const auto dataBytes = static_cast<std::uint32_t>(count * 2);
    std::vector<std::uint8_t> out(44 + static_cast<std::size_t>(dataBytes));
    std::uint8_t* h = out.data();
    putTag(h, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the sample data.
    put32(h + 4, 36 + dataBytes);
    putTag(h + 8, "WAVE");
    putTag(h + 12, "fmt ");
    put32(h + 16, 16);
    put16(h + 20, 1); // PCM
    put16(h + 22, static_cast<std::uint16_t>(channels));
    put32(h + 24, static_cast<std::uint32_t>(audio.sampleRate));
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    put32(h + 28, static_cast<std::uint32_t>(audio.sampleRate) * channels * 2);
    put16(h + 32, static_cast<std::uint16_t>(channels * 2));
    put16(h + 34, 16);
    putTag(h + 36, "data");
    put32(h + 40, dataBytes);
    for (std::size_t i = 0; i < count; ++i) {
        const float s = std::clamp(audio.samples[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767, and 0.5
        // gives 16383.5, rounded to 16384.
        const auto v = static_cast<std::int16_t>(std::lround(s * 32767.0f));
        put16(h + 44 + 2 * i, static_cast<std::uint16_t>(v));
    }
    return out;
}

void writeWav16(const std::filesystem::path& file, const Audio& audio) {
    const std::vector<std::uint8_t> bytes = encodeWav16(audio);
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    // Write next to the target and rename, so a reader never sees half a file.
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + temp.string());
        }
    }
    std::filesystem::rename(temp, file);
}

} // namespace soundgen
