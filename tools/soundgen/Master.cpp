/*
 * Filters a finished mix in place, adds reverb and echo, and estimates how long those effects ring
 * on. Each frame goes through highpass and lowpass, then feeds the effects unless separate sends
 * are given, and the wet signal is added on top. For a loop the same input runs twice through the
 * same effect state, so the second pass starts with the tails of the first.
 */
#include "Master.h"

#include "Dsp.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace soundgen {

// The sends, when given, need one value per frame and do not go through the two filters. The local
// arrays hold two channels, so audio must be mono or stereo.
void applyMaster(Audio& audio, const MasterEffects& fx, bool loop,
                 const std::vector<float>* reverbSend, const std::vector<float>* echoSend) {
    const std::size_t frames = audio.frames();
    const int ch = audio.channels;
    if (frames == 0) {
        return;
    }
    const double sr = audio.sampleRate;
    Svf high[2], low[2];
    for (int c = 0; c < 2; ++c) {
        high[c].set(fx.highpass > 0.0 ? FilterType::Highpass : FilterType::None, fx.highpass, 0.707,
                    sr);
        low[c].set(fx.lowpass > 0.0 ? FilterType::Lowpass : FilterType::None, fx.lowpass, 0.707,
                   sr);
    }
    std::optional<Reverb> reverb;
    if (fx.reverbMix > 0.0) {
        reverb.emplace(fx.reverbSize, fx.reverbDamping, sr);
    }
    std::optional<Echo> echo;
    if (fx.echoMix > 0.0) {
        echo.emplace(fx.echoDelay, fx.echoFeedback, fx.echoPingPong, sr);
    }
    const std::vector<float> dry = audio.samples;
    const int passes = loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const bool keep = pass == passes - 1;
        for (std::size_t n = 0; n < frames; ++n) {
            float frame[2];
            float mono = 0.0f;
            for (int c = 0; c < ch; ++c) {
                float x = dry[n * ch + c];
                x = high[c].process(x);
                x = low[c].process(x);
                frame[c] = x;
                mono += x;
            }
            mono /= static_cast<float>(ch);
            float wetL = 0.0f, wetR = 0.0f;
            if (reverb) {
                float l = 0.0f, r = 0.0f;
                reverb->process(reverbSend ? (*reverbSend)[n] : mono, l, r);
                wetL += static_cast<float>(fx.reverbMix) * l;
                wetR += static_cast<float>(fx.reverbMix) * r;
            }
            if (echo) {
                float l = 0.0f, r = 0.0f;
                echo->process(echoSend ? (*echoSend)[n] : mono, l, r);
                wetL += static_cast<float>(fx.echoMix) * l;
                wetR += static_cast<float>(fx.echoMix) * r;
            }
            if (!keep) {
                continue;
            }
            if (ch == 1) {
                // A mono clip gets the average of both wet sides.
                audio.samples[n] = frame[0] + 0.5f * (wetL + wetR);
            } else {
                audio.samples[n * 2] = frame[0] + wetL;
                audio.samples[n * 2 + 1] = frame[1] + wetR;
            }
        }
    }
}

double masterTailSeconds(const MasterEffects& fx) {
    double tail = 0.0;
    if (fx.reverbMix > 0.0) {
        tail = std::max(tail, 0.4 + 2.5 * fx.reverbSize);
    }
    if (fx.echoMix > 0.0 && fx.echoFeedback > 0.0) {
        // Counts the echoes until they fall to 0.003 of the first, about -50 dB. Feedback 0.3
        // gives about 4.8 repeats, so a delay of 0.25 needs about 1.46 seconds. The clamp keeps
        // both logarithms negative.
        const double repeats = std::log(0.003) / std::log(std::clamp(fx.echoFeedback, 0.01, 0.95));
        tail = std::max(tail, fx.echoDelay * (repeats + 1.0));
    }
    return std::min(tail, 4.0);
}

} // namespace soundgen
