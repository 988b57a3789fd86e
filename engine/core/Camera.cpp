/*
 * Converts between screen pixels and world units by way of coordinates running from -1 to 1 around
 * the camera's centre, flipping y on the way. The two conversions undo each other while the screen
 * and view sizes are above zero, so they must change together.
 */
#include "engine/core/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

float Camera::halfWidth() const {
    return orthographicSize * world().screen().aspect();
}

Vec2 Camera::center() const {
    return transform().position().xy();
}

float Camera::pixelsPerUnit() const {
    // The full view height is twice the size: 720 pixels at size 5 give 72 per unit.
    return orthographicSize > 0 ? world().screen().height / (2.0f * orthographicSize) : 1.0f;
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    const ScreenSize& s = world().screen();
    // On a 1280-pixel-wide screen, x = 960 gives 0.5, halfway from the centre to the right edge. A
    // screen without width maps to the centre.
    float nx = s.width > 0 ? screen.x / s.width * 2.0f - 1.0f : 0.0f;
    float ny = s.height > 0 ? 1.0f - screen.y / s.height * 2.0f : 0.0f;
    Vec2 c = center();
    return {c.x + nx * halfWidth(), c.y + ny * orthographicSize};
}

Vec2 Camera::worldToScreen(Vec2 p) const {
    const ScreenSize& s = world().screen();
    Vec2 c = center();
    float nx = halfWidth() > 0 ? (p.x - c.x) / halfWidth() : 0.0f;
    float ny = orthographicSize > 0 ? (p.y - c.y) / orthographicSize : 0.0f;
    return {(nx + 1.0f) * 0.5f * s.width, (1.0f - ny) * 0.5f * s.height};
}

} // namespace engine
