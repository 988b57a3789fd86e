// The sound generator: WAV bytes, the preset and music formats, seamless loops, and the shipped
// preset files (every path the game loads is there, with lengths that game logic relies on).

#include "tools/soundgen/BlockFile.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/Notes.h"
#include "tools/soundgen/SoundPreset.h"
#include "tools/soundgen/Wav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace soundgen;

// Little-endian, as WAV stores its numbers. The top byte is widened to unsigned before the shift,
// because a byte of 128 or more shifted by 24 doesn't fit a signed int.
std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// The four characters of a chunk name. They have no terminating zero in the file, so the length is
// given.
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(reinterpret_cast<const char*>(b.data() + at), 4);
}

std::string shippedFile(const char* name) {
    return std::string(TRUFFLO_SOUNDGEN_DIR) + "/" + name;
}

// ---------------------------------------------------------------- WAV

TEST(SoundgenWav, HeaderDescribesTheSamplesForMonoAndStereo) {
    struct Case {
        int channels;
        std::vector<float> samples;
        std::vector<std::int16_t> expected;
    };
    // Full scale is 32767 on both sides: 0.5 gives 16383.5, rounded to 16384, and 0.25 gives
    // 8191.75, rounded to 8192. Values beyond 1 are clamped, so 1.5 becomes 32767 and -2 becomes
    // -32767, not -32768.
    const Case cases[] = {
        {1, {0.0f, 0.5f, -0.5f, 1.5f, -2.0f}, {0, 16384, -16384, 32767, -32767}},
        {2, {1.0f, -1.0f, 0.25f, 0.0f}, {32767, -32767, 8192, 0}},
    };
    for (const Case& c : cases) {
        Audio audio;
        audio.channels = c.channels;
        audio.samples = c.samples;
        const auto bytes = encodeWav16(audio);
        // Two bytes for each sample, over all channels together. The mono case has 5 samples, so
        // 10 bytes of data and a file of 54 bytes.
        const std::uint32_t data = static_cast<std::uint32_t>(c.samples.size() * 2);
        ASSERT_EQ(bytes.size(), 44u + data);
        EXPECT_EQ(tag(bytes, 0), "RIFF");
        // The RIFF size leaves out the tag and the size field themselves: 54 - 8 = 46 for the mono
        // case.
        EXPECT_EQ(read32(bytes, 4), bytes.size() - 8);
        EXPECT_EQ(tag(bytes, 8), "WAVE");
        EXPECT_EQ(tag(bytes, 12), "fmt ");
        EXPECT_EQ(read32(bytes, 16), 16u);
        EXPECT_EQ(read16(bytes, 20), 1u); // PCM
        EXPECT_EQ(read16(bytes, 22), c.channels);
        EXPECT_EQ(read32(bytes, 24), 44100u);
        // Bytes for each second: 44100 frames of two-byte samples, which is 88200 for mono and
        // 176400 for stereo.
        EXPECT_EQ(read32(bytes, 28), 44100u * c.channels * 2);
        EXPECT_EQ(read16(bytes, 32), c.channels * 2);
        EXPECT_EQ(read16(bytes, 34), 16u);
        EXPECT_EQ(tag(bytes, 36), "data");
        EXPECT_EQ(read32(bytes, 40), data);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // The cast brings back the sign: the stored 32769 reads as -32767.
            EXPECT_EQ(static_cast<std::int16_t>(read16(bytes, 44 + 2 * i)), c.expected[i])
                << "sample " << i << " of a " << c.channels << "-channel clip";
        }
    }
}

// ---------------------------------------------------------------- notes and chords

TEST(SoundgenNotes, NoteNamesAndChordsParse) {
    // MIDI numbers: twelve to an octave, with C-1 at 0. Bb3 is 12 * (3 + 1) + 10 = 58.
    EXPECT_EQ(parseNoteName("C4"), 60);
    EXPECT_EQ(parseNoteName("A4"), 69);
    EXPECT_EQ(parseNoteName("Bb3"), 58);
    EXPECT_EQ(parseNoteName("C#5"), 73);
    // Note 0 is a valid result, so a failed parse has to show as an empty optional and not as
    // zero.
    EXPECT_EQ(parseNoteName("C-1"), 0);
    // Refused are an unknown letter, a missing octave, a missing letter, a lower-case letter and
    // the empty string. C10 would be 132, above MIDI's highest note, 127.
    for (const char* bad : {"H4", "C", "C10", "4", "c4", ""}) {
        EXPECT_FALSE(parseNoteName(bad)) << bad;
    }
    // A pitch may be a note name or a plain number of hertz.
    EXPECT_NEAR(*parsePitchHz("A4"), 440.0, 1e-9);
    EXPECT_NEAR(*parsePitchHz("261.5"), 261.5, 1e-9);

    const auto am7 = parseChord("Am7");
    ASSERT_TRUE(am7);
    // Root and bass are semitones above C without an octave, so A is 9 and B is 11. The intervals
    // are counted from the root: 0, 3, 7, 10 is a minor seventh chord.
    EXPECT_EQ(am7->root, 9);
    EXPECT_EQ(am7->intervals, (std::vector<int>{0, 3, 7, 10}));
    const auto slash = parseChord("G/B");
    ASSERT_TRUE(slash);
    EXPECT_EQ(slash->bass, 11);
    // The part after the slash must be a note as well: both a missing bass and an unknown one are
    // refused.
    for (const char* bad : {"H", "Cxyz", "C/", "C/H", "m7"}) {
        EXPECT_FALSE(parseChord(bad)) << bad;
    }
}

TEST(SoundgenNotes, VoicingsStayInTheirWindow) {
    const Chord c = *parseChord("C");
    // The window is the octave that starts at the given note, here 55 to 66. Each chord tone is
    // put where it falls inside, so the lowest note is G and not the root.
    EXPECT_EQ(chordWindowVoicing(c, 55), (std::vector<int>{55, 60, 64})); // G3 C4 E4
    EXPECT_EQ(chordRootVoicing(c, 36), (std::vector<int>{36, 40, 43}));   // C2 E2 G2
    const Chord gOverB = *parseChord("G/B");
    // For a slash chord the voicing starts from the bass and not the root: 36 is a C, and B is 11
    // above it, which makes 47.
    EXPECT_EQ(chordRootVoicing(gOverB, 36).front(), 47); // B2 under the chord
    const Chord add9 = *parseChord("Cadd9");
    // The added ninth is 14 semitones above the root, so over 60 it would be 74. It has to be
    // folded down an octave to stay within 60 to 71.
    for (int note : chordWindowVoicing(add9, 60)) {
        EXPECT_GE(note, 60);
        EXPECT_LT(note, 72);
    }
}

// ---------------------------------------------------------------- format errors

TEST(SoundgenFormat, FaultsNameTheirLine) {
    // A faulty text, the line its error must name, counted from 1, and a piece of the message.
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case sounds[] = {
        {"sound A\n  layer\n    wav = sine\n", 3, "unknown key 'wav'"},
        {"sound A\n  layer\n    freq = 1\n    freq = 2\n", 4, "set twice"},
        {"sound A\n  layer\n    notes = C4 H4\n", 3, "H4"},
        {"sound A\n  loop = yes\n  layer\n", 1, "needs a 'length'"},
        {"sound A\n  layer\n    continuous = yes\n", 2, "loop = yes"},
        {"length = 1\n", 1, "outside any block"},
        {"sound A\n  layer\nsound A\n  layer\n", 3, "already defined"},
        {"sound ../x\n  layer\n", 1, "relative"},
        {"sound A\n  layer\n    filter = lowpass fast\n", 3, "cutoff"},
        {"sund A\n", 1, "unknown header"},
    };
    for (const Case& c : sounds) {
        try {
            // A parser that accepts the text reaches the failure on the next line. An exception of
            // another type isn't caught here and fails the test too.
            parseSoundPresets(c.text, "p.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataError& e) {
            const std::string what = e.what();
            // The colon after the number makes the match exact: "p.txt:1:" isn't found in
            // "p.txt:10:".
            EXPECT_NE(what.find("p.txt:" + std::to_string(c.line) + ":"), std::string::npos)
                << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
    // Put before every song so that the voices have an instrument to name. It takes three lines,
    // which are added to the expected line below.
    const char* instrument = "instrument i\n  layer\n    wave = sine\n";
    const Case songs[] = {
        {"song S\n  chords = C | Q\n  voice v\n    instrument = i\n    part = chord\n", 2,
         "unknown chord 'Q'"},
        {"song S\n  chords = C\n  voice v\n    instrument = nope\n    part = chord\n", 4,
         "no instrument"},
        {"song S\n  chords = C\n  voice v\n    instrument = i\n    part = arp\n", 3,
         "needs a 'rhythm'"},
        {"song S\n  chords = C\n  voice v\n    instrument = i\n    part = melody\n"
         "    notes = C4 - Z9\n",
         6, "Z9"},
        {"song S\n  chords = C\n  voice v\n    instrument = i\n    part = drum\n"
         "    rhythm = x.y\n",
         6, "'y'"},
    };
    for (const Case& c : songs) {
        const std::string text = std::string(instrument) + c.text;
        try {
            parseMusic(text, "m.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("m.txt:" + std::to_string(c.line + 3) + ":"), std::string::npos)
                << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

// The # has two meanings: after a space it starts a comment, and inside F#4 it is part of the
// note. If it cut the line there, the list would not have two notes.
TEST(SoundgenFormat, SharpsAreNotesAndBarsContinueLines) {
    const auto presets =
        parseSoundPresets("sound A   # a comment\n  layer\n    notes = F#4 C#5\n", "p.txt");
    ASSERT_EQ(presets.size(), 1u);
    ASSERT_EQ(presets[0].layers[0].notes.size(), 2u);
    // Notes are kept as frequencies, so F#4 is compared through its MIDI number, 66.
    EXPECT_NEAR(presets[0].layers[0].notes[0], midiToHz(66), 1e-9);

    // The first chord line ends with a bar, so the next line goes on with the same list, and the
    // two lines give four chords.
    const auto music = parseMusic("instrument i\n  layer\n    wave = sine\n"
                                  "song S\n  chords = C | F |\n          G | C\n"
                                  "  voice v\n    instrument = i\n    part = chord\n",
                                  "m.txt");
    ASSERT_EQ(music.songs.size(), 1u);
    EXPECT_EQ(music.songs[0].chords.size(), 4u);
}

// ---------------------------------------------------------------- rendering

// How well the loop's first sample follows on from its last two, against how well samples follow
// each other just around the seam (second differences within 2 ms on each side). Inside real
// clips this stays below about 2 even at drum hits; a cut, a restarted filter or a noise that
// does not repeat scores far higher.
double seamScore(const Audio& a) {
    const std::size_t frames = a.frames();
    const std::size_t span = 88;
    double worst = 0.0;
    for (int c = 0; c < a.channels; ++c) {
        // Reads the clip as an endless loop: frame -1 is the last frame. The remainder is taken
        // twice because % keeps the sign of a negative number in C++.
        auto x = [&](long long n) {
            const long long f = static_cast<long long>(frames);
            return static_cast<double>(
                a.samples[static_cast<std::size_t>(((n % f) + f) % f) * a.channels + c]);
        };
        // The second difference is zero on a straight line, so a steep but even slope doesn't
        // count, while a jump or a kink does.
        auto bend = [&](long long n) { return std::fabs(x(n) - 2.0 * x(n - 1) + x(n - 2)); };
        // A small floor, so that a silent clip doesn't divide by zero.
        double local = 1e-5;
        // Starting at 3 keeps the seam out of the reference: bend(3) reads frames 1 to 3, and
        // bend(-2) reads frames -4 to -2. The span of 88 frames is 2 ms at 44100 a second.
        for (long long k = 3; k < static_cast<long long>(span); ++k) {
            local = std::max({local, bend(k), bend(-k + 1)});
        }
        // bend(0) reads frames 0, -1 and -2, and bend(1) reads 1, 0 and -1, so these two reach
        // across the seam.
        const double seam = std::max({bend(0), bend(1), bend(2)});
        // The worst channel decides, so a fault on one side of a stereo clip isn't averaged away.
        worst = std::max(worst, seam / local);
    }
    return worst;
}

// The clip restarted at the sample furthest from its last one: a loop cut in the wrong place.
Audio badlyCut(const Audio& a) {
    const std::size_t frames = a.frames();
    std::size_t cut = 1;
    // Only the first half is searched, so at least about half of the clip is left after the cut.
    // The first channel alone is compared.
    for (std::size_t n = 1; n < frames / 2; ++n) {
        if (std::fabs(a.samples[n * a.channels] - a.samples[(frames - 1) * a.channels]) >
            std::fabs(a.samples[cut * a.channels] - a.samples[(frames - 1) * a.channels])) {
            cut = n;
        }
    }
    // Whole frames are removed, cut times the channel count, so that left and right stay in their
    // places. The end of the clip is unchanged, and the new first frame is the one found above.
    Audio out = a;
    out.samples.erase(out.samples.begin(),
                      out.samples.begin() + static_cast<std::ptrdiff_t>(cut * a.channels));
    return out;
}

// Root-mean-square level of the first channel over [from, from + count).
double rmsOf(const Audio& a, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t n = from; n < from + count; ++n) {
        sum += a.samples[n * a.channels] * a.samples[n * a.channels];
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// Renders every looping preset that ships and measures its seam.
TEST(SoundgenRender, ShippedLoopsHaveNoSeam) {
    const auto presets = parseSoundPresets(readTextFile(shippedFile("presets.txt")), "presets.txt");
    int loops = 0;
    for (const SoundPreset& p : presets) {
        if (!p.loop) {
            continue;
        }
        ++loops;
        const Audio audio = renderSound(p);
        // A loop has exactly its written length, with no tail added, or it would not repeat in
        // time.
        EXPECT_EQ(audio.frames(), static_cast<std::size_t>(p.length * 44100)) << p.path;
        EXPECT_LT(seamScore(audio), 2.5) << p.path;
        // The measure has teeth: the same clip restarted in the wrong place scores badly.
        EXPECT_GT(seamScore(badlyCut(audio)), 5.0) << p.path;
    }
    // Without loops in the file, the checks above would never run and the test would pass for
    // nothing.
    EXPECT_GE(loops, 5);
}

// In half a second 441.3 Hz makes 220.65 cycles, and the nearest whole count is 221, or 442 Hz.
// The wobbles at 5.3, 3.1 and 1.7 a second make 2.65, 1.55 and 0.85 cycles, so none of them would
// meet its own start without rounding.
TEST(SoundgenRender, ContinuousTonesAreRoundedToWholeCyclesOfTheLoop) {
    // Neither the pitch nor the wobbles fit the loop as written; the renderer rounds them.
    const auto p = parseSoundPresets("sound A\n  loop = yes\n  length = 0.5\n  layer\n"
                                     "    wave = sine\n    freq = 441.3\n    vibrato = 5.3 200\n"
                                     "    tremolo = 3.1 0.5\n    filter = lowpass 500\n"
                                     "    filter_lfo = 1.7 1.0\n    continuous = yes\n",
                                     "p.txt")
                       .at(0);
    // The seam score sees only a few samples around the joint. The level check further down
    // compares the first and last 441 frames, 10 ms each, to catch a slow wobble that doesn't
    // close.
    const Audio audio = renderSound(p);
    EXPECT_LT(seamScore(audio), 2.5);
    EXPECT_GT(seamScore(badlyCut(audio)), 5.0);
    // The slow wobbles carry on across the seam too: no step in level.
    EXPECT_NEAR(rmsOf(audio, 0, 441) / rmsOf(audio, audio.frames() - 441, 441), 1.0, 0.15);
}

// A song is rendered to its exact number of bars, so what still sounds at the end has to be added
// to the start and not cut off or appended.
TEST(SoundgenRender, SongLoopsWrapTheirTails) {
    const auto music = parseMusic("instrument pad\n  layer\n    wave = saw\n"
                                  "    env = 0.1 0.2 0.8 1.5\n    filter = lowpass 1200\n"
                                  "song S\n  tempo = 120\n  chords = C | G | Am | F\n"
                                  "  reverb = 0.3 0.7 0.5\n  echo = 0.2 0.75 0.5\n"
                                  "  voice p\n    instrument = pad\n    part = chord\n"
                                  "    bars = 4\n    reverb = 0.5\n    echo = 0.5\n",
                                  "m.txt");
    const Song& song = music.songs.at(0);
    const Audio audio = renderSong(song);
    EXPECT_EQ(audio.channels, 2);
    // A beat at 120 a minute is half a second, 22050 frames, which makes 352800 frames or 8
    // seconds in all.
    EXPECT_EQ(audio.frames(), 4u * 4u * 22050u); // 4 bars of 4 beats at 120 a minute
    // Only the last bar plays; its release, echo and reverb ring on across the seam, so the
    // loop's first 10 ms are as loud as its last.
    const double start = rmsOf(audio, 0, 441);
    const double end = rmsOf(audio, audio.frames() - 441, 441);
    // The end must be clearly audible, since the ratio below would mean nothing for a silent clip.
    EXPECT_GT(end, 0.05);
    EXPECT_NEAR(start / end, 1.0, 0.3);
    EXPECT_LT(seamScore(audio), 2.5);
    EXPECT_GT(seamScore(badlyCut(audio)), 5.0);
}

// The noise and its scattered grains follow from the seed alone, so a preset gives the same clip
// on each run.
TEST(SoundgenRender, SameSeedSameSoundOtherSeedOtherSound) {
    auto render = [](int seed) {
        const std::string text = "sound A\n  length = 0.5\n  layer\n    wave = noise\n"
                                 "    scatter = 6\n    duration = 0.02\n    seed = " +
                                 std::to_string(seed) + "\n";
        return renderSound(parseSoundPresets(text, "p.txt").at(0)).samples;
    };
    // The sample vectors are compared for exact equality, with no tolerance.
    EXPECT_EQ(render(3), render(3));
    EXPECT_NE(render(3), render(4));
}

TEST(SoundgenRender, OneShotsAreTrimmedAndFadedAndNormalised) {
    const auto p = parseSoundPresets("sound A\n  peak = -6\n  reverb = 0.3 0.5 0.5\n  layer\n"
                                     "    wave = sine\n    freq = 440\n    duration = 0.1\n"
                                     "    env = 0.001 0 1 0.05\n",
                                     "p.txt")
                       .at(0);
    const Audio audio = renderSound(p);
    // The tone's 0.1 s and the 0.05 s at the end of its envelope make 0.15 s, so anything longer
    // is the reverb.
    EXPECT_GT(audio.seconds(), 0.15); // the reverb tail is kept...
    EXPECT_LT(audio.seconds(), 3.0);  // ...until it falls below -60 dB
    // The peak is given in decibels below full scale: -6 dB is 10 to the power -0.3, about 0.501.
    EXPECT_NEAR(peakOf(audio), std::pow(10.0, -6.0 / 20.0), 1e-4);
    // The fade ends at exactly zero, so the clip doesn't stop with a click.
    EXPECT_EQ(audio.samples.back(), 0.0f);
}

// ---------------------------------------------------------------- the shipped set

TEST(SoundgenShipped, EveryGamePathIsMadeWithItsLength) {
    const auto presets = parseSoundPresets(readTextFile(shippedFile("presets.txt")), "presets.txt");
    const auto music = parseMusic(readTextFile(shippedFile("music.txt")), "music.txt");
    // A path with the range its rendered length must fall in and whether it has to loop.
    struct Want {
        const char* path;
        double minSeconds;
        double maxSeconds;
        bool loop;
    };
    // Paths are compared exactly, so spelling and case are part of them: both "Level/Objects" and
    // "Level/objects" occur and are different paths.
    const Want wanted[] = {
        {"Sounds/clickBut", 0.05, 0.5, false},
        {"Sounds/moneyReceive", 0.1, 1.5, false},
        {"Sounds/purcheseFail", 0.1, 1.5, false},
        {"Sounds/Menus/clickIcon", 0.05, 0.5, false},
        {"Sounds/Menus/openNextLevel", 0.2, 2.0, false},
        {"Sounds/Level/sliderOver", 0.2, 1.0, false},
        {"Sounds/Level/levelLose2", 1.5, 2.5, false},
        {"Sounds/Level/Rope/arm_begin", 0.3, 1.5, false},
        {"Sounds/Level/Rope/ropeJointOneObj", 0.05, 0.6, false},
        {"Sounds/Level/Rope/potencialSecondObjectFind", 0.05, 0.5, false},
        {"Sounds/Level/Rope/potencialSecondObjectLoose", 0.05, 0.5, false},
        {"Sounds/Level/Objects/mDrag", 0.5, 3.0, true},
        {"Sounds/Level/Objects/mMetalStone", 0.05, 1.0, false},
        {"Sounds/Level/Objects/mFan3", 0.5, 3.0, true},
        {"Sounds/Level/Objects/mRotate", 0.2, 1.5, true},
        {"Sounds/Level/Objects/zadvizhka", 0.1, 1.0, false},
        {"Sounds/Level/objects/jump2", 0.05, 1.0, false},
        {"Sounds/Level/objects/takeAcorn7", 0.05, 1.0, false},
        {"Sounds/Level/piggy/Hru", 0.1, 1.0, false},
        {"Sounds/Level/piggy/HruHru", 0.2, 1.2, false},
        {"Sounds/Level/piggy/no", 0.2, 1.2, false},
        {"Sounds/Level/Фон/letoFon", 8.0, 40.0, true},
        {"Sounds/Level/Фон/osenFon", 8.0, 40.0, true},
    };
    for (const Want& w : wanted) {
        const auto found = std::find_if(presets.begin(), presets.end(),
                                        [&](const SoundPreset& p) { return p.path == w.path; });
        // An assertion and not an expectation, because the lines below read through the iterator.
        ASSERT_NE(found, presets.end()) << w.path;
        EXPECT_EQ(found->loop, w.loop) << w.path;
        // The sound is rendered to get its length, since a one-shot's tail and trimming decide
        // where it ends.
        const double seconds = renderSound(*found).seconds();
        EXPECT_GE(seconds, w.minSeconds) << w.path;
        EXPECT_LE(seconds, w.maxSeconds) << w.path;
    }
    // For songs the length is asked of the parsed song, without rendering it.
    for (const char* path : {"Sounds/Menus/musMenu", "Sounds/Level/Фон/musLeto",
                             "Sounds/Level/Фон/musOsen", "Sounds/Level/Фон/musZima"}) {
        const auto found = std::find_if(music.songs.begin(), music.songs.end(),
                                        [&](const Song& s) { return s.path == path; });
        ASSERT_NE(found, music.songs.end()) << path;
        EXPECT_GE(found->seconds(), 20.0) << path;
        EXPECT_LE(found->seconds(), 40.0) << path;
    }
}

} // namespace
