#pragma once

#include "BlockFile.h"
#include "Dsp.h"

#include <cstdint>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Pink, Brown, Pluck, Fm, Partials };

struct TimePoint {
    double time = 0.0;
    double value = 0.0;
};

struct FilterSpec {
    FilterType type = FilterType::None;
    double cutoff = 1000.0; // Hz, or a multiple of the note's frequency when `relative`
    bool relative = false;
    double q = 0.707;
    double cutoffEnd = 0.0; // 0: no glide
    bool endRelative = false;
    double glide = 0.0;      // seconds from cutoff to cutoffEnd
    double lfoRate = 0.0;    // Hz
    double lfoOctaves = 0.0; // depth of the cutoff wobble
};

struct Partial {
    double ratio = 1.0;
    double amp = 1.0;
    double decay = 0.0; // seconds for the partial to fall by 1/e; 0 = it lasts as the envelope
};

// One synthesis voice of a sound or an instrument: a source, its pitch and amplitude shapes,
// filters, and where and how often it sounds.
struct Layer {
    Wave wave = Wave::Sine;
    double freq = 440.0;
    bool fixedPitch = false;      // instruments: ignore the played note (drums)
    double transpose = 0.0;       // semitones
    std::vector<TimePoint> pitch; // semitones relative to freq over time, linear in between
    double vibratoRate = 0.0, vibratoCents = 0.0, vibratoDelay = 0.0;
    int unison = 1;
    double unisonCents = 0.0;
    double pulseWidth = 0.5;
    double fmRatio = 1.0, fmIndex = 0.0, fmDecay = 0.0;
    std::vector<Partial> partials;
    double pluckBrightness = 0.5, pluckDecay = 1.5;

    double attack = 0.002, decay = 0.0, sustain = 1.0, release = 0.05;
    double duration = 0.2;      // held time before the release (sounds only)
    std::vector<TimePoint> amp; // when given, replaces attack/decay/sustain/release
    double tremoloRate = 0.0, tremoloDepth = 0.0;
    double drive = 0.0;
    FilterSpec filter, filter2;
    double gain = 1.0;

    // Placement inside a sound.
    double start = 0.0;
    std::vector<double> notes; // Hz of successive copies
    double noteStep = 0.1;
    int repeat = 1;
    double repeatInterval = 0.1, repeatFadeDb = 0.0;
    int scatter = 0; // copies at seeded random times over the whole sound
    double jitterCents = 0.0, jitterDb = 0.0;
    double pan = 0.0, panJitter = 0.0;
    std::uint64_t seed = 1;
    bool continuous = false; // loops: one copy spanning the loop, rendered periodic
};

// Reads one `layer` block; `instrument` allows only the keys that make sense per note.
Layer parseLayer(const Block& block, const std::string& file, bool instrument);

struct VoiceRequest {
    double freq = 440.0; // the base pitch in Hz
    double gate = 0.2;   // seconds held before the release
    double velocity = 1.0;
    std::uint64_t seed = 1;
    std::size_t period = 0; // continuous layers: the loop length in samples
};

double voiceSeconds(const Layer& layer, double gate);

// Renders one copy of the layer: mono, starting at its onset; length voiceSeconds() or, for a
// periodic request, exactly `period` samples that repeat without a seam.
std::vector<float> renderVoice(const Layer& layer, const VoiceRequest& request, int sampleRate);

} // namespace soundgen
