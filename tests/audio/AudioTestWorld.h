/*
 * Builds WAV files as byte strings and a test fixture whose world plays them. makeWav turns a
 * WavShape into a complete file image, and start() writes two such clips into the temp directory,
 * creates the world, points its resources at that directory and at the game's data, and installs
 * audio. source() and frames() use the world that start() makes, so start() has to come first in a
 * test. The world owns the objects and sources handed back.
 */
#pragma once
// WAV files made on the fly and a world with audio, the game's data root and a temp root.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/TestWorld.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace audio_test {

struct WavShape {
    uint16_t format = 1; // 1 PCM, 3 float
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint32_t frames = 11025;
    bool extensible = false;    // WAVE_FORMAT_EXTENSIBLE header
    bool oddChunkFirst = false; // an odd-sized LIST chunk (padded) before the format
    bool cutShort = false;      // the data chunk claims twice the bytes present
};

// A quiet 440 Hz tone in the given shape.
inline std::string makeWav(const WavShape& w) {
    std::string out;
    // Appends the low `bytes` bytes of v, least significant first, as RIFF wants: put(0xFFFE, 2)
    // adds FE and then FF.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    // Bytes per frame over all channels: 8-bit stereo gives 2 * 1 = 2, and the default shape gives
    // 2, so 11025 frames take 22050 bytes.
    const uint16_t block = static_cast<uint16_t>(w.channels * (w.bits / 8));
    const uint32_t dataBytes = w.frames * block;
    out += "RIFF";
    put(0, 4); // patched below
    out += "WAVE";
    if (w.oddChunkFirst) {
        out += "LIST";
        // The size counts the three letters but not the pad byte, so a reader has to round up to 4
        // to land on the next chunk.
        put(3, 4);
        out += std::string("abc") + '\0';
    }
    out += "fmt ";
    // 40 is the plain 16 plus a 2-byte extension size and the 22 bytes it announces: 2 for valid
    // bits, 4 for the speaker mask and 16 for the GUID.
    put(w.extensible ? 40 : 16, 4);
    put(w.extensible ? 0xFFFE : w.format, 2);
    put(w.channels, 2);
    put(w.rate, 4);
    put(w.rate * block, 4);
    put(block, 2);
    put(w.bits, 2);
    if (w.extensible) {
        put(22, 2);
        put(w.bits, 2);
        // Speaker mask: 3 is front left plus front right, 4 is front centre.
        put(w.channels == 2 ? 3 : 4, 4);
        put(w.format, 2); // the subformat GUID's leading tag, then its fixed tail
        const unsigned char tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        out.append(reinterpret_cast<const char*>(tail), 14);
    }
    out += "data";
    // Just the declared size doubles here; the loop below still writes dataBytes bytes, and the
    // RIFF size is taken from the real length.
    put(w.cutShort ? dataBytes * 2 : dataBytes, 4);
    for (uint32_t i = 0; i < w.frames; ++i) {
        double s = 0.2 * std::sin(2 * 3.14159265358979 * 440 * i / w.rate);
        for (int c = 0; c < w.channels; ++c) {
            // Float samples are written as 4 bytes whatever w.bits says, so a shape with format 3
            // must also set bits to 32 or the block size in the header will not match.
            if (w.format == 3) {
                float f = static_cast<float>(s);
                uint32_t bits;
                std::memcpy(&bits, &f, 4);
                put(bits, 4);
            } else if (w.bits == 8) {
                // 8-bit WAV samples are unsigned around 128: the peak of 0.2 * 127 rounds to 25,
                // so values run from 103 to 153.
                put(static_cast<uint32_t>(128 + std::lround(s * 127)), 1);
            } else {
                // Going through int16_t keeps the two's complement bits of negative samples.
                put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767))), 2);
            }
        }
    }
    // The RIFF size leaves out its own tag and size field: 22094 bytes in the default shape give
    // 22086.
    uint32_t riff = static_cast<uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<char>((riff >> (8 * i)) & 0xff);
    return out;
}

class AudioWorld : public ::testing::Test {
protected:
    // Declared before the world, so it is destroyed after the world built from it.
    engine::Registry registry;
    std::unique_ptr<engine::World> world;
    testing_support::TempDir dir;

    void SetUp() override {
        // The final 0 keeps a driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::registerCoreTypes(registry);
        engine::registerAudioTypes(registry);
    }
    // Clips: Sounds/half (0.5 s), Sounds/quarter (0.25 s stereo), plus the game's data.
    engine::AudioSystem& start(bool tryDevice) {
        dir.write("resources/Sounds/half.wav", makeWav({}));
        dir.write("resources/Sounds/quarter.wav",
                  makeWav({.channels = 2, .rate = 44100, .frames = 11025}));
        world = std::make_unique<engine::World>(registry);
        world->renderEnabled = false;
        world->resources().addRoot(dir.path() / "resources");
        world->resources().addRoot(std::filesystem::path(TRUFFLO_DATA_DIR) / "resources");
        return engine::installAudio(*world, tryDevice);
    }
    engine::AudioSource* source(const std::string& clip, const std::string& group = "sound") {
        auto* o = world->createObject("source " + clip);
        auto* s = o->addComponent<engine::AudioSource>();
        s->setClipPath(clip);
        s->mixerGroup = group;
        return s;
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            world->frame(dt);
    }
};

} // namespace audio_test
