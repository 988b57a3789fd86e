#pragma once
// An orthographic camera: half-height in world units, centred on its object.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct ScreenSize {
    int width = 1280;
    int height = 720;
    float aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
    bool operator==(const ScreenSize&) const = default;
};

class Camera : public Component {
public:
    float orthographicSize = 5.0f; // half the visible height
    Color backgroundColor{0.53f, 0.78f, 0.93f, 1};
    bool enabled = true;

    bool isEnabled() const override { return enabled; }

    float halfWidth() const;
    Vec2 center() const;
    // Screen pixels (origin top-left, y down) to world, and back.
    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec2 world) const;
    // Pixels per world unit at the current screen size.
    float pixelsPerUnit() const;
};

} // namespace engine
