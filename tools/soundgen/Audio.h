#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

// A rendered clip: interleaved float samples in [-1, 1].
struct Audio {
    int channels = 1;
    int sampleRate = kSampleRate;
    std::vector<float> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

float peakOf(const Audio& audio);

// Scales the clip so that its highest absolute sample sits at peakDb dBFS. Silence stays silent.
void normalizePeak(Audio& audio, double peakDb);

// Scales the clip so that its RMS level is rmsDb dBFS, then rounds off the few peaks that would
// pass ceilingDb with a soft knee (memoryless, so a loop stays seamless).
void normalizeLoudness(Audio& audio, double rmsDb, double ceilingDb);

} // namespace soundgen
