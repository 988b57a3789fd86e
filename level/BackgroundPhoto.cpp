/*
 * Works out the pixel size for a background photo, takes the photo through a camera and stretches
 * it over that camera's view. The two size rules differ in arithmetic as well as formula, so their
 * results are not interchangeable.
 */
#include "level/BackgroundPhoto.h"

#include <cmath>

#include "core/ClassMath.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Nearest integer, halves to the even neighbour (the default rounding mode).
int roundHalfEven(double v) {
    // 2.5 gives 2 and 3.5 gives 4, where std::round would give 3 and 4.
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

float BackgroundPhoto::fonLevelScale(float s) {
    float b = s < 4.2745538f ? 3.8f : 4.2745538f;
    return ((s - b) * 100.0f / (4.5f - b)) * (-0.016000032f) / 100.0f + 1.427f;
}

PhotoSize BackgroundPhoto::fonLevelSize(float s, int pixelWidth, int pixelHeight) {
    double k = fonLevelScale(s);
    return {roundHalfEven(k * pixelWidth), roundHalfEven(k * pixelHeight)};
}

PhotoSize BackgroundPhoto::hiResSize(float s, int pixelWidth, int pixelHeight) {
    // The products stay in float until rounding; computing them in double could tip a value near a
    // half the other way.
    float k = s / 3.15f;
    float w = k * static_cast<float>(pixelWidth);
    float h = k * static_cast<float>(pixelHeight);
    return {roundHalfEven(w), roundHalfEven(h)};
}

std::string BackgroundPhoto::Take(const engine::Camera& camera, PhotoSize size) {
    if (size.width <= 0 || size.height <= 0)
        return {};
    return ClassMath::GetScreenShot(camera, size.width, size.height);
}

void BackgroundPhoto::showOn(engine::SpriteRenderer& renderer, const std::string& sprite,
                             const engine::Camera& camera) {
    renderer.setSprite(sprite);
    engine::Vec2 view{2 * camera.halfWidth(), 2 * camera.orthographicSize};
    engine::Vec3 scale = renderer.transform().lossyScale();
    // A zero scale would divide by zero below, so only the sprite is changed.
    if (scale.x == 0 || scale.y == 0)
        return;
    renderer.size = {view.x / std::abs(scale.x), view.y / std::abs(scale.y)};
    // The picture's centre goes on the camera's centre, whatever the object's own place.
    engine::Vec2 offset = camera.center() - engine::Vec2(renderer.transform().position());
    // With a view 10 wide and the camera 2 to the right, pivot x is 0.3: the picture reaches 3
    // left and 7 right of the object, centred on the camera.
    renderer.pivot = {0.5f - offset.x / view.x, 0.5f - offset.y / view.y};
}
