/*
 * Measures a clip and rescales its samples in place, either to a peak level by one linear gain or
 * to an RMS level with a soft limit on the peaks.
 */
#include "Audio.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

float peakOf(const Audio& audio) {
    float peak = 0.0f;
    for (float s : audio.samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

void normalizePeak(Audio& audio, double peakDb) {
    const float peak = peakOf(audio);
    if (peak <= 1e-9f) {
        return;
    }
    const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
    for (float& s : audio.samples) {
        s *= gain;
    }
}

void normalizeLoudness(Audio& audio, double rmsDb, double ceilingDb) {
    double sum = 0.0;
    for (float s : audio.samples) {
        sum += static_cast<double>(s) * s;
    }
    if (audio.samples.empty() || sum <= 0.0) {
        return;
    }
    const double rms = std::sqrt(sum / static_cast<double>(audio.samples.size()));
    const double gain = std::pow(10.0, rmsDb / 20.0) / rms;
    const double ceiling = std::pow(10.0, ceilingDb / 20.0);
    const double knee = ceiling * 0.5; // 6 dB below the ceiling
    for (float& s : audio.samples) {
        const double x = s * gain;
        const double mag = std::fabs(x);
        double y = mag;
        if (mag > knee) {
            // The slope of 1 at the knee joins this curve smoothly to the untouched range, and
            // tanh, never above 1, keeps it from passing the ceiling: with ceiling 1 and knee 0.5,
            // a magnitude of 1 becomes about 0.88.
            y = knee + (ceiling - knee) * std::tanh((mag - knee) / (ceiling - knee));
        }
        s = static_cast<float>(x < 0.0 ? -y : y);
    }
}

} // namespace soundgen
