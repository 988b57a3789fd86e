#pragma once

#include "Audio.h"
#include "Layer.h"
#include "Master.h"
#include "Notes.h"

#include <map>
#include <string>
#include <vector>

namespace soundgen {

struct Instrument {
    std::string name;
    double gain = 1.0;
    std::vector<Layer> layers;
};

enum class Part { Chord, Arp, Bass, Melody, Drum };

// A step of a voice's pattern: a hit (with its velocity), a rest, or a hold of the previous hit.
struct Step {
    enum Kind { Rest, Hit, Hold } kind = Rest;
    double velocity = 0.8;
    int note = -1; // melodies: the MIDI note of a hit
};

struct Voice {
    std::string name;
    int line = 0;
    const Instrument* instrument = nullptr;
    Part part = Part::Chord;
    double gain = 1.0, pan = 0.0, reverbSend = 0.0, echoSend = 0.0;
    int low = 60;            // lowest note of the chord window / bass
    std::vector<Step> steps; // empty for a held-chord pad
    std::vector<int> tones = {1, 2, 3};
    double stepBeats = 0.5;
    double gate = 0.9, velocity = 0.8, humanize = 0.0, strum = 0.0;
    int transpose = 0;
    std::vector<std::pair<int, int>> bars; // active bar ranges, 1-based inclusive; empty = all
};

struct Song {
    std::string path;
    int line = 0;
    double tempo = 100.0;
    int meter = 4;
    double stepBeats = 0.5;
    double swing = 0.0;
    std::vector<std::vector<Chord>> chords; // per bar, slots of equal length
    double peakDb = -2.0;
    double loudnessDb = 0.0; // RMS target; 0 = normalise the peak to peakDb instead
    std::uint64_t seed = 1;
    MasterEffects master;
    std::vector<Voice> voices;

    double seconds() const { return chords.size() * meter * 60.0 / tempo; }
};

struct MusicFile {
    std::map<std::string, Instrument> instruments;
    std::vector<Song> songs;
};

MusicFile parseMusic(std::string_view text, const std::string& file);

// One period of the song's loop, stereo; its end runs seamlessly into its start.
Audio renderSong(const Song& song, int sampleRate = kSampleRate);

} // namespace soundgen
