// Sounds already in the device's format (16-bit PCM at its rate and channels) play from the
// mapped file, not a decoded copy, whatever chunks come first; other files are decoded; all
// of them sound, and a mapped file is let go with its clip. SDL2_mixer on SDL's dummy driver.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "AudioTestWorld.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavInfo.h"

namespace {

using audio_test::makeWav;
using audio_test::WavShape;

// Whether the process maps `file` (Linux: /proc/self/maps names every mapped file).
bool isMapped(const std::filesystem::path& file) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(file.string()) != std::string::npos)
            return true;
    return false;
}

TEST(MappedSample, DeviceFormatFilesPlayFromTheFile) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    std::unique_ptr<engine::AudioBackend> backend = engine::openSdlMixerBackend(error);
    if (!backend)
        GTEST_SKIP() << "no audio device: " << error;
    testing_support::TempDir dir;
    struct Case {
        const char* name;
        WavShape shape;
        bool mapped;
    };
    const Case cases[] = {
        {"device", {.channels = 2, .rate = 44100, .frames = 4410}, true},
        {"deviceAfterAnOddChunk",
         {.channels = 2, .rate = 44100, .frames = 4410, .oddChunkFirst = true},
         true},
        {"deviceExtensible",
         {.channels = 2, .rate = 44100, .frames = 4410, .extensible = true},
         true},
        {"otherRate", {.channels = 2, .rate = 22050, .frames = 2205}, false},
        {"mono", {.channels = 1, .rate = 44100, .frames = 4410}, false},
        {"eightBits", {.channels = 2, .rate = 44100, .bits = 8, .frames = 4410}, false},
    };
    for (const Case& c : cases) {
        const std::string wav = makeWav(c.shape);
        auto file = dir.write(std::string(c.name) + ".wav", wav);
        auto info = engine::readWavInfo(file, error);
        ASSERT_TRUE(info) << c.name << ": " << error;
        EXPECT_EQ(info->dataOffset, wav.find("data") + 8) << c.name;

        engine::AudioClip clip;
        backend->loadSample(clip, file);
        ASSERT_TRUE(clip.sample) << c.name;
        EXPECT_EQ(isMapped(file), c.mapped) << c.name;
        engine::VoiceId voice = backend->play(clip, false, 1.0f);
        EXPECT_NE(voice, 0u) << c.name;
        EXPECT_TRUE(backend->isVoiceActive(voice)) << c.name;
        backend->stop(voice);
        clip.sample.reset();
        EXPECT_FALSE(isMapped(file)) << c.name << ": still mapped after its clip went";
    }
}

} // namespace
