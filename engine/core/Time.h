#pragma once
// The world's clocks. Scaled time stops at time scale 0; unscaled time and frames go on.

#include <cstdint>

namespace engine {

struct Time {
    static constexpr float kFixedDeltaTime = 0.02f; // 50 physics steps a second

    float timeScale = 1.0f;
    float fixedDeltaTime = kFixedDeltaTime;
    float maximumDeltaTime = 1.0f / 3.0f; // longer frames are clamped (no spiral of death)

    float deltaTime = 0;         // scaled; the fixed step inside fixed updates
    float unscaledDeltaTime = 0; // real frame time (clamped)
    double time = 0;             // scaled seconds since start
    double unscaledTime = 0;
    double fixedTime = 0;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
    // How far scaled time has run into the next physics step (0..1): renderers interpolate
    // bodies between their last two steps by it.
    float fixedStepAlpha = 0;
};

} // namespace engine
