// The mixer: decibels to gain, the game's mixer file, group levels on sources' volumes and
// faulty mixer files.

#include <gtest/gtest.h>

#include "AudioTestWorld.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"

using namespace engine;

namespace {

struct GainCase {
    float decibels;
    float gain;
};

class Gains : public ::testing::TestWithParam<GainCase> {};

// The gain is 10^(dB/20), so -20 gives 0.1 and 6.0206 gives 2. At -79.9 the expected 1.0116e-4
// lies just outside the 1e-4 tolerance from zero, so treating that level as silence would fail.
TEST_P(Gains, DecibelsToLinearGainWithMinus80AsSilence) {
    EXPECT_NEAR(AudioMixer::decibelsToGain(GetParam().decibels), GetParam().gain, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Table, Gains,
                         ::testing::Values(GainCase{-80, 0}, GainCase{-200, 0},
                                           GainCase{-79.9f, 1.0116e-4f}, GainCase{-20, 0.1f},
                                           GainCase{-6.0206f, 0.5f}, GainCase{0, 1},
                                           GainCase{6.0206f, 2},
                                           GainCase{40, 10})); // +20 dB at most

class MixerTest : public audio_test::AudioWorld {};

// The parameters have names of their own, spelt as in the mixer file, and each moves one group:
// soundsValume drives "sound" and musicValume drives "music".
TEST_F(MixerTest, TheGamesMixerHasSoundAndMusicWithTheirParameters) {
    AudioMixer& mixer = start(false).mixer();
    EXPECT_EQ(mixer.name(), "MyAudioMixer");
    EXPECT_EQ(mixer.groupNames(), (std::vector<std::string>{"sound", "music"}));
    ASSERT_TRUE(mixer.setFloat("soundsValume", -80));
    // Exact comparisons: silence has to be a true zero, and the untouched group a gain of exactly
    // 1.
    EXPECT_EQ(mixer.groupGain("sound"), 0);
    EXPECT_EQ(mixer.groupGain("music"), 1);
    ASSERT_TRUE(mixer.setFloat("musicValume", -6.0206f));
    EXPECT_NEAR(mixer.groupGain("music"), 0.5f, 1e-4);
    // Starts at a value the mixer does not hold, so the check below shows that getFloat really
    // wrote to it.
    float level = 1;
    EXPECT_TRUE(mixer.getFloat("soundsValume", level));
    EXPECT_EQ(level, -80);
    EXPECT_TRUE(mixer.setFloat("soundsValume", -300)); // clamped to silence
    EXPECT_TRUE(mixer.getFloat("soundsValume", level));
    EXPECT_EQ(level, AudioMixer::kSilentDb);
    // A near miss in the name is refused instead of creating a new parameter.
    EXPECT_FALSE(mixer.setFloat("soundVolume", 0));
    EXPECT_FALSE(mixer.getFloat("sound", level)); // groups are not parameters
}

TEST_F(MixerTest, EffectiveVolumeIsSourceVolumeTimesGroupGainAndMutesLast) {
    AudioSystem& audio = start(false);
    AudioSource* effect = source("Sounds/half", "sound");
    AudioSource* music = source("Sounds/half", "music");
    AudioSource* plain = source("Sounds/half", "");
    effect->volume = 0.8f;
    music->volume = 0.5f;
    plain->volume = 0.7f;
    struct Step {
        float sounds, musics;
        float effect, music, plain;
    };
    // Each row gives the two levels and then the three expected volumes. In the fourth, -20 dB
    // makes 0.8 * 0.1 = 0.08 for the effect, while -80 silences the music. The plain source stays
    // at 0.7 throughout, and the last row returns to 0 dB to show that muting did not alter the
    // sources' own volumes.
    const Step steps[] = {{0, 0, 0.8f, 0.5f, 0.7f},
                          {-80, 0, 0, 0.5f, 0.7f},
                          {-80, -6.0206f, 0, 0.25f, 0.7f},
                          {-20, -80, 0.08f, 0, 0.7f},
                          {0, 0, 0.8f, 0.5f, 0.7f}};
    // The sources are not touched between rows, so effectiveVolume() has to follow the mixer's
    // current levels.
    for (const Step& s : steps) {
        audio.mixer().setFloat("soundsValume", s.sounds);
        audio.mixer().setFloat("musicValume", s.musics);
        EXPECT_NEAR(effect->effectiveVolume(), s.effect, 1e-4) << s.sounds;
        EXPECT_NEAR(music->effectiveVolume(), s.music, 1e-4) << s.musics;
        EXPECT_NEAR(plain->effectiveVolume(), s.plain, 1e-4);
    }
    // A mute applies to sources made later too.
    audio.mixer().setFloat("soundsValume", -80);
    AudioSource* later = source("Sounds/quarter", "sound");
    later->play();
    // Muting changes the volume and not the playback: the source counts as playing at volume 0.
    EXPECT_TRUE(later->isPlaying());
    EXPECT_EQ(later->effectiveVolume(), 0);
}

// Two grades of fault: a file without groups is refused whole, while one with some bad entries
// loads and loses just those entries.
TEST_F(MixerTest, FaultyMixerFilesAreReportedAndTheStandardMixerStays) {
    dir.write("resources/Mixers/noGroups.json", R"({"groups": []})");
    dir.write("resources/Mixers/badParam.json",
              R"({"groups": [{"name": "sound"}, {"name": "sound"}, {"name": "x", "level": "loud"}],
                  "exposed": {"v": "nowhere", "s": "sound"}})");
    AudioSystem& audio = start(false);
    // Opened after start(), so messages from loading the standard mixer are not in the counts.
    log::Capture capture;
    EXPECT_FALSE(audio.loadMixer("Mixers/noGroups"));
    EXPECT_EQ(capture.count("noGroups.json: /groups: expected at least one group"), 1);
    // The refused file has no "music", so finding it shows that the earlier mixer is still in
    // place.
    EXPECT_TRUE(audio.mixer().hasGroup("music"));

    // Loading succeeds despite three faults, each reported once with its JSON path. Indexes count
    // from zero, so /groups/1 is the second "sound".
    EXPECT_TRUE(audio.loadMixer("Mixers/badParam"));
    EXPECT_EQ(capture.count("badParam.json: /groups/1/name: a group 'sound' comes earlier"), 1);
    EXPECT_EQ(capture.count("badParam.json: /groups/2/level: expected a number of decibels"), 1);
    EXPECT_EQ(capture.count("badParam.json: /exposed/v: expected the name of one of the groups"),
              1);
    // The good entry "s" still reaches the first "sound" group, although its neighbour "v" was
    // faulty.
    EXPECT_TRUE(audio.mixer().setFloat("s", -80));
    EXPECT_EQ(audio.mixer().groupGain("sound"), 0);
    EXPECT_FALSE(audio.loadMixer("Mixers/absent"));
    EXPECT_EQ(capture.count("no mixer 'Mixers/absent'"), 1);
}

} // namespace
