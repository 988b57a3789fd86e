#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace soundgen {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

inline double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

inline std::uint64_t mix64(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

inline std::uint64_t combineSeed(std::uint64_t a, std::uint64_t b) {
    return mix64(a ^ mix64(b));
}

// White noise as a pure function of (seed, sample index): the same index always gives the same
// value, so a noise source is periodic when its index is taken modulo the loop length.
inline float whiteNoise(std::uint64_t seed, std::uint64_t index) {
    const std::uint64_t h = mix64(seed * 0x2545f4914f6cdd1dull + index);
    return static_cast<float>(static_cast<double>(h >> 11) * (2.0 / 9007199254740992.0) - 1.0);
}

// Seeded random numbers for placing and varying events.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(mix64(seed)) {}
    std::uint64_t next() {
        state_ += 0x9e3779b97f4a7c15ull;
        return mix64(state_);
    }
    double uniform() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

enum class FilterType { None, Lowpass, Highpass, Bandpass, Notch };

// Zero-delay-feedback state-variable filter: stable under fast cutoff changes.
class Svf {
public:
    void set(FilterType type, double cutoffHz, double q, double sampleRate);
    float process(float x) {
        if (type_ == FilterType::None) {
            return x;
        }
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (type_) {
        case FilterType::Lowpass:
            return static_cast<float>(v2);
        case FilterType::Highpass:
            return static_cast<float>(x - k_ * v1 - v2);
        case FilterType::Bandpass:
            return static_cast<float>(v1 * k_); // unity gain at the centre
        case FilterType::Notch:
            return static_cast<float>(x - k_ * v1);
        case FilterType::None:
            break;
        }
        return x;
    }

private:
    FilterType type_ = FilterType::None;
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

class OnePoleLowpass {
public:
    void set(double cutoffHz, double sampleRate) {
        a_ = 1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate);
    }
    float process(float x) {
        y_ += a_ * (x - y_);
        return static_cast<float>(y_);
    }

private:
    double a_ = 1.0, y_ = 0.0;
};

struct SineTable {
    static constexpr int kSize = 4096;
    float values[kSize + 1];
    SineTable();
};
inline const SineTable kSineTable{};

// Sine of a phase in cycles (any real number), from a table with linear interpolation:
// error below -120 dB, several times cheaper than std::sin in the voice loops.
inline float sineCycles(double phase) {
    const double pos = (phase - std::floor(phase)) * SineTable::kSize;
    const int i = static_cast<int>(pos);
    const float frac = static_cast<float>(pos - i);
    return kSineTable.values[i] + frac * (kSineTable.values[i + 1] - kSineTable.values[i]);
}

// Band-limited step correction for saw and square oscillators.
inline double polyBlep(double phase, double inc) {
    if (phase < inc) {
        const double t = phase / inc;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - inc) {
        const double t = (phase - 1.0) / inc;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Stereo room reverb: parallel damped combs into series allpasses, tuned per channel.
class Reverb {
public:
    Reverb(double size, double damping, double sampleRate);
    // Mono in, stereo wet out.
    void process(float in, float& outL, float& outR);

private:
    struct Comb {
        std::vector<float> buf;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct Allpass {
        std::vector<float> buf;
        std::size_t pos = 0;
    };
    float feedback_;
    float damp_;
    Comb combs_[2][8];
    Allpass allpasses_[2][4];
};

// Feedback echo with a darkening loop; pingPong alternates the repeats between channels.
class Echo {
public:
    Echo(double delaySeconds, double feedback, bool pingPong, double sampleRate);
    void process(float in, float& outL, float& outR);

private:
    std::vector<float> left_, right_;
    std::size_t pos_ = 0;
    float feedback_;
    bool pingPong_;
    OnePoleLowpass toneL_, toneR_;
};

} // namespace soundgen
