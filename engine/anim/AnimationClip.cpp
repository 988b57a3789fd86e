/*
 * Evaluates a track at a given time by binary search, which relies on the keys being sorted and
 * non-empty.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

const AnimKey& AnimTrack::keyAt(float t) const {
    // Finds the first key later than t, so a key exactly at t is the one returned.
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](float time, const AnimKey& k) { return time < k.time; });
    return after == keys.begin() ? keys.front() : *(after - 1);
}

void AnimTrack::sample(float t, float out[4]) const {
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](float time, const AnimKey& k) { return time < k.time; });
    const AnimKey* a;
    const AnimKey* b;
    if (after == keys.begin()) {
        a = b = &keys.front();
    } else if (after == keys.end()) {
        a = b = &keys.back();
    } else {
        a = &*(after - 1);
        b = &*after;
    }
    float u = 0;
    if (a != b && interpolation != Interpolation::Step) {
        // Keys at 1 and 3 with t = 1.5 give u = 0.25, which Smooth eases to 0.15625.
        u = (t - a->time) / (b->time - a->time);
        if (interpolation == Interpolation::Smooth)
            u = u * u * (3 - 2 * u);
    }
    for (int i = 0; i < 4; ++i)
        out[i] = a->value[i] + (b->value[i] - a->value[i]) * u;
}

} // namespace engine
