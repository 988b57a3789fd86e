#pragma once
// Background pictures are drawn for screens up to 2:1; wider screens grow them by 9 %.

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"

namespace wide_screen {

constexpr float kMaxDrawnAspect = 2.0f;
constexpr float kGrowth = 1.09f;

inline bool IsWide(const engine::ScreenSize& screen) {
    return static_cast<float>(screen.width) / static_cast<float>(screen.height) > kMaxDrawnAspect;
}

// Grows the transform's local scale on all three axes when the screen is wider than 2:1.
inline void Fit(engine::Transform& transform, const engine::ScreenSize& screen) {
    if (screen.height > 0 && IsWide(screen))
        transform.setLocalScale(transform.localScale() * kGrowth);
}

} // namespace wide_screen
