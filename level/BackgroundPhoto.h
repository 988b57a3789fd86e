#pragma once
// The background photo shared by ClassFonLevel and HiResScreenShots: the two resolution rules
// and taking the photo of the prepared background through the main camera.

#include <string>

namespace engine {
class Camera;
class SpriteRenderer;
} // namespace engine

struct PhotoSize {
    int width = 0;
    int height = 0;
    bool operator==(const PhotoSize&) const = default;
};

class BackgroundPhoto {
public:
    // The level background's rule: k = 1.427 at the smallest size of each band (below and from
    // 4.2745538), falling slightly as the size grows; pixels = k x the camera's, halves to even.
    static float fonLevelScale(float orthographicSize);
    static PhotoSize fonLevelSize(float orthographicSize, int pixelWidth, int pixelHeight);
    // The capture object's rule: (size / 3.15) x the camera's pixels, in floats, halves to even.
    static PhotoSize hiResSize(float orthographicSize, int pixelWidth, int pixelHeight);

    // Renders the camera once at that size (ClassMath.GetScreenShot); the sprite name, or empty
    // when this world does not render.
    static std::string Take(const engine::Camera& camera, PhotoSize size);
    // Shows the photo on a sprite renderer so that it covers exactly the camera's view, wherever
    // the renderer's object stands.
    static void showOn(engine::SpriteRenderer& renderer, const std::string& sprite,
                       const engine::Camera& camera);
};
