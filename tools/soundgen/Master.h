#pragma once

#include "Audio.h"

namespace soundgen {

// The effects shared by a whole sound or song, after its voices are mixed.
struct MasterEffects {
    double highpass = 0.0; // Hz, 0 = off
    double lowpass = 0.0;  // Hz, 0 = off
    double reverbMix = 0.0, reverbSize = 0.5, reverbDamping = 0.5;
    double echoMix = 0.0, echoDelay = 0.25, echoFeedback = 0.3;
    bool echoPingPong = false;
};

// Applies the effects in place. `loop`: the clip is one period of a loop, so effect tails wrap
// around its start (processed twice, the first pass only to settle the effects).
// The reverb and echo are fed from `sends` when given (one mono send per frame), else from the mix.
void applyMaster(Audio& audio, const MasterEffects& fx, bool loop,
                 const std::vector<float>* reverbSend = nullptr,
                 const std::vector<float>* echoSend = nullptr);

// Seconds of tail a one-shot needs for its reverb and echo to die away.
double masterTailSeconds(const MasterEffects& fx);

} // namespace soundgen
