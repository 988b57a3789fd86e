/*
 * Walks the chunks of a RIFF/WAVE file to find its format, its frame count and where its samples
 * start, without reading the samples. The format chunk must come before the data chunk, because
 * the frame count is a division by its block size. The walk ends at the first data chunk, and each
 * failure sets the error text and returns nullopt.
 */
#include "engine/audio/WavInfo.h"

#include <algorithm>
#include <fstream>

namespace engine {

namespace {

// Builds the value low byte first, whatever the host's byte order: 44 AC 00 00 gives 44100. The
// casts before the shifts keep a high top byte out of signed overflow.
uint32_t le32(const unsigned char* b) {
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}
uint16_t le16(const unsigned char* b) {
    return static_cast<uint16_t>(b[0] | b[1] << 8);
}

bool tagIs(const unsigned char* b, const char* tag) {
    return b[0] == tag[0] && b[1] == tag[1] && b[2] == tag[2] && b[3] == tag[3];
}

} // namespace

std::optional<WavInfo> readWavInfo(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<uint64_t>(in.tellg());
    in.seekg(0);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || !tagIs(head, "RIFF") ||
        !tagIs(head + 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    uint64_t at = 12;
    // A chunk header must fit whole, which also keeps fileSize - body below from wrapping under
    // zero.
    while (at + 8 <= fileSize) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(chunk), 8))
            break;
        const uint64_t size = le32(chunk + 4);
        const uint64_t body = at + 8;
        if (tagIs(chunk, "fmt ")) {
            // 26 bytes reach just past the subformat tag at offset 24; a plain 16-byte chunk
            // leaves the rest zero.
            unsigned char fmt[26] = {};
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt),
                                      static_cast<std::streamsize>(std::min<uint64_t>(size, 26)))) {
                error = "its format chunk is too short";
                return std::nullopt;
            }
            info.format = le16(fmt);
            info.channels = le16(fmt + 2);
            info.sampleRate = le32(fmt + 4);
            info.blockAlign = le16(fmt + 12);
            info.bitsPerSample = le16(fmt + 14);
            if (info.format == 0xFFFE && size >= 26)
                info.format = le16(fmt + 24); // the subformat's leading tag
            haveFormat = true;
        } else if (tagIs(chunk, "data")) {
            if (!haveFormat) {
                error = "its data comes before its format";
                return std::nullopt;
            }
            if (info.channels == 0 || info.sampleRate == 0 || info.blockAlign == 0) {
                error = "its format has no channels, rate or frame size";
                return std::nullopt;
            }
            // With 1000 bytes claimed, 402 present and 4 per frame, this counts 100 frames and
            // drops the partial one.
            const uint64_t present = std::min<uint64_t>(size, fileSize - body);
            info.frames = present / info.blockAlign;
            info.dataOffset = body;
            return info;
        }
        // A 5-byte chunk at 12 puts the next at 12 + 8 + 5 + 1 = 26.
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    error = haveFormat ? "it has no data chunk" : "it has no format chunk";
    return std::nullopt;
}

} // namespace engine
