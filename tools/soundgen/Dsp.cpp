/*
 * Builds the sine table and supplies the filter coefficients, reverb and echo. Reverb and Echo
 * keep ring buffers sized at construction, and each process call takes one mono sample, advances
 * that state by one sample and returns only the wet stereo signal. Calls must therefore come in
 * sample order.
 */
#include "Dsp.h"

#include <algorithm>

namespace soundgen {

SineTable::SineTable() {
    // The extra entry at kSize lets sineCycles interpolate from index 4095 to 4096 without
    // wrapping.
    for (int i = 0; i <= kSize; ++i) {
        values[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
    }
}

void Svf::set(FilterType type, double cutoffHz, double q, double sampleRate) {
    type_ = type;
    // Staying below half the sample rate keeps tan finite and positive. The ic1_ and ic2_ state is
    // left alone, so the cutoff can move mid-signal.
    const double fc = std::clamp(cutoffHz, 10.0, sampleRate * 0.45);
    const double g = std::tan(std::numbers::pi * fc / sampleRate);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Reverb::Reverb(double size, double damping, double sampleRate) {
    static constexpr int kComb[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr int kAllpass[4] = {556, 441, 341, 225};
    static constexpr int kSpread = 23;
    const double scale = sampleRate / 44100.0;
    // Runs from 0.7 to 0.98, below 1 so that the tail decays.
    feedback_ = static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0));
    damp_ = static_cast<float>(0.4 * std::clamp(damping, 0.0, 1.0));
    for (int ch = 0; ch < 2; ++ch) {
        for (int i = 0; i < 8; ++i) {
            combs_[ch][i].buf.assign(static_cast<std::size_t>((kComb[i] + ch * kSpread) * scale),
                                     0.0f);
        }
        for (int i = 0; i < 4; ++i) {
            allpasses_[ch][i].buf.assign(
                static_cast<std::size_t>((kAllpass[i] + ch * kSpread) * scale), 0.0f);
        }
    }
}

void Reverb::process(float in, float& outL, float& outR) {
    const float input = in * 0.03f;
    float out[2] = {0.0f, 0.0f};
    for (int ch = 0; ch < 2; ++ch) {
        float sum = 0.0f;
        for (Comb& c : combs_[ch]) {
            const float y = c.buf[c.pos];
            // With damp_ above 0, low-passing what is fed back makes high frequencies fade faster
            // than low ones.
            c.store = y * (1.0f - damp_) + c.store * damp_;
            c.buf[c.pos] = input + c.store * feedback_;
            c.pos = c.pos + 1 == c.buf.size() ? 0 : c.pos + 1;
            sum += y;
        }
        for (Allpass& a : allpasses_[ch]) {
            const float b = a.buf[a.pos];
            a.buf[a.pos] = sum + b * 0.5f;
            sum = b - sum;
            a.pos = a.pos + 1 == a.buf.size() ? 0 : a.pos + 1;
        }
        out[ch] = sum;
    }
    outL = out[0];
    outR = out[1];
}

Echo::Echo(double delaySeconds, double feedback, bool pingPong, double sampleRate)
    : left_(std::max<std::size_t>(1, static_cast<std::size_t>(delaySeconds * sampleRate)), 0.0f),
      right_(left_.size(), 0.0f), feedback_(static_cast<float>(std::clamp(feedback, 0.0, 0.95))),
      pingPong_(pingPong) {
    toneL_.set(3500.0, sampleRate);
    toneR_.set(3500.0, sampleRate);
}

void Echo::process(float in, float& outL, float& outR) {
    const float dl = left_[pos_];
    const float dr = right_[pos_];
    if (pingPong_) {
        // Input enters on the left only and crosses sides after each delay: with feedback 0.5 and
        // the tone filters ignored, an impulse returns left at 1, right at 1, then left at 0.5.
        left_[pos_] = toneL_.process(in + dr * feedback_);
        right_[pos_] = toneR_.process(dl);
    } else {
        left_[pos_] = toneL_.process(in + dl * feedback_);
        right_[pos_] = left_[pos_];
    }
    pos_ = pos_ + 1 == left_.size() ? 0 : pos_ + 1;
    outL = dl;
    outR = pingPong_ ? dr : dl;
}

} // namespace soundgen
