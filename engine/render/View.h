#pragma once
// How world units map to the pixels of a render target: an orthographic camera's centre and
// half-height over a target of a given size (y up in the world, down on the target).

#include "engine/core/Math.h"

namespace engine {

class Camera;

struct View {
    Vec2 center;
    float halfHeight = 5;
    int width = 1280;
    int height = 720;

    static View of(const Camera& camera, int targetWidth, int targetHeight);

    float pixelsPerUnit() const { return halfHeight > 0 ? height / (2.0f * halfHeight) : 1.0f; }
    float halfWidth() const { return height > 0 ? halfHeight * width / height : halfHeight; }
    Vec2 toScreen(Vec2 world) const {
        float ppu = pixelsPerUnit();
        return {(world.x - center.x) * ppu + width * 0.5f,
                height * 0.5f - (world.y - center.y) * ppu};
    }
    Vec2 toWorld(Vec2 screen) const {
        float ppu = pixelsPerUnit();
        return {(screen.x - width * 0.5f) / ppu + center.x,
                (height * 0.5f - screen.y) / ppu + center.y};
    }
};

// A 2D affine map from an object's local space to the world, read off its Transform.
struct Affine2 {
    Vec2 origin, axisX{1, 0}, axisY{0, 1};
    Vec2 apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
};

class Transform;
Affine2 localToWorld(const Transform& transform);

} // namespace engine
