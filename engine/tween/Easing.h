#pragma once
// Easing curves for tweens: progress t in 0..1 to a blend factor.

namespace engine {

enum class Ease {
    Linear,
    OutExpo, // fast start, long soft landing (the tweens' default)
    OutQuad,
    InCubic,
    OutBounce,
    Punch, // swings out and back with falling amplitude; 0 at both ends
};

// t is clamped to 0..1. Every curve but Punch gives exactly 0 at 0 and 1 at 1.
float ease(Ease curve, float t);

} // namespace engine
