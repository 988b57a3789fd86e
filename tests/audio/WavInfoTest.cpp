// WAV headers: lengths of every layout we meet, refusals, and agreement with SDL's own decoder
// on the game's generated sounds.

#include <gtest/gtest.h>

#include <SDL.h>

#include "AudioTestWorld.h"
#include "engine/audio/WavInfo.h"

using namespace engine;
using audio_test::makeWav;
using audio_test::WavShape;

namespace {

// One WAV layout with the length and format tag its header should yield; the name becomes the
// suffix of the test's name.
struct LengthCase {
    const char* name;
    WavShape shape;
    double seconds;
    uint16_t format;
};

class WavLengths : public ::testing::TestWithParam<LengthCase> {};

TEST_P(WavLengths, ComeFromTheHeaderAndTheDataPresent) {
    testing_support::TempDir dir;
    const LengthCase& c = GetParam();
    auto file = dir.write("clip.wav", makeWav(c.shape));
    std::string error;
    auto info = readWavInfo(file, error);
    // Stops here on a refusal, because the lines below dereference info.
    ASSERT_TRUE(info) << error;
    EXPECT_DOUBLE_EQ(info->seconds(), c.seconds);
    // In the extensible case the expected tag is 1 and not the header's 0xFFFE, so it has to come
    // from the subformat.
    EXPECT_EQ(info->format, c.format);
    EXPECT_EQ(info->channels, c.shape.channels);
    EXPECT_EQ(info->sampleRate, c.shape.rate);
}

// Lengths are frames over rate, as in 2000 / 8000 = 0.25 s. The cutShort clip claims 8820 data
// bytes but holds 4410, and 0.1 s is the length of those present. Test names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WavLengths,
    ::testing::Values(
        LengthCase{"mono16", {}, 0.5, 1},
        LengthCase{"stereo8", {.channels = 2, .rate = 8000, .bits = 8, .frames = 2000}, 0.25, 1},
        LengthCase{"float32", {.format = 3, .rate = 48000, .bits = 32, .frames = 12000}, 0.25, 3},
        LengthCase{"extensible",
                   {.channels = 2, .rate = 44100, .frames = 44100, .extensible = true},
                   1.0,
                   1},
        LengthCase{"oddChunkFirst", {.frames = 2205, .oddChunkFirst = true}, 0.1, 1},
        LengthCase{"cutShort", {.frames = 2205, .cutShort = true}, 0.1, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(WavInfo, RefusesWhatIsNotAPlayableWav) {
    testing_support::TempDir dir;
    std::string good = makeWav({});
    // 36 is the 12-byte RIFF header plus the 24-byte format chunk, which makes it the offset of
    // the "data" tag in the default shape.
    std::string noData = good.substr(0, 36); // header and format only
    std::string zeroChannels = good;
    // The channel count sits at offset 22: 12 for the RIFF header, 8 for the chunk's tag and size,
    // 2 for the format tag.
    zeroChannels[22] = zeroChannels[23] = 0;
    // The same chunks with their order swapped: RIFF header, data chunk, then format chunk.
    std::string dataFirst = good.substr(0, 12) + good.substr(36) + good.substr(12, 24);
    const std::pair<std::string, std::string> cases[] = {
        {"", "not a RIFF/WAVE file"},
        {"RIFX" + good.substr(4), "not a RIFF/WAVE file"},
        {noData, "no data chunk"},
        {zeroChannels, "no channels"},
        {dataFirst, "data comes before its format"},
    };
    // The reason is searched for inside the message, so the reader may add text around it.
    for (const auto& [bytes, why] : cases) {
        auto file = dir.write("bad.wav", bytes);
        std::string error;
        EXPECT_FALSE(readWavInfo(file, error));
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
    // A file that does not exist has to come back as a refusal too; its message is left open.
    std::string error;
    EXPECT_FALSE(readWavInfo(dir.path() / "absent.wav", error));
}

// The game's sounds, as the synthesiser renders them, measured by SDL's decoder.
TEST(WavInfo, AgreesWithSdlOnTheGamesSounds) {
    const std::filesystem::path root = std::filesystem::path(TRUFFLO_GENERATED_DIR) / "resources";
    const char* named[] = {"Sounds/clickBut", "Sounds/moneyReceive", "Sounds/Menus/musMenu",
                           "Sounds/Level/sliderOver"};
    for (const char* n : named)
        EXPECT_TRUE(std::filesystem::exists(root / (std::string(n) + ".wav"))) << n;
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // At most 40 files are decoded. Directory order is unspecified, so which ones are taken
        // can differ between machines.
        if (entry.path().extension() != ".wav" || checked >= 40)
            continue;
        std::string error;
        auto info = readWavInfo(entry.path(), error);
        ASSERT_TRUE(info) << entry.path() << ": " << error;
        SDL_AudioSpec decoded;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        ASSERT_TRUE(SDL_LoadWAV(entry.path().c_str(), &decoded, &buffer, &bytes)) << SDL_GetError();
        // Decoded bytes over bytes per sample, channels and rate: 88200 bytes of 16-bit stereo at
        // 44100 Hz make 0.5 s.
        double sdlSeconds = double(bytes) / (SDL_AUDIO_BITSIZE(decoded.format) / 8) /
                            decoded.channels / decoded.freq;
        // SDL allocated the buffer and it must be freed through SDL; only its length was needed.
        SDL_FreeWAV(buffer);
        EXPECT_NEAR(info->seconds(), sdlSeconds, 1e-9) << entry.path();
        EXPECT_GT(info->seconds(), 0) << entry.path();
        ++checked;
    }
    // Without this, a folder with no WAV files would pass the loop unchecked.
    EXPECT_GE(checked, 4);
}

} // namespace
