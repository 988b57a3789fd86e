#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

float outBounce(float t) {
    // Four parabolic hops of falling height, the last one landing on 1.
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

} // namespace

float ease(Ease curve, float t) {
    t = clamp01(t);
    if (curve == Ease::Punch) {
        // Two and a half swings, the amplitude falling linearly to rest.
        return t >= 1 ? 0.0f : (1 - t) * std::sin(5 * kPi * t);
    }
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (curve) {
    case Ease::Linear:
        return t;
    case Ease::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::Punch:
        break;
    }
    return t;
}

} // namespace engine
