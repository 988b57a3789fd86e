/*
 * Sizes a canvas from the screen and lays it over the camera's view. The screen size and the
 * scaling settings give a scale factor, which the camera turns into world units per canvas unit;
 * place() writes that to the transform as scale, together with the camera's centre and zero
 * rotation. Both the factor and the last placement are remembered with their inputs, so calls with
 * nothing changed do little work.
 */
#include "engine/ui/Canvas.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

void Canvas::awake() {
    world().joinSet<Canvas>(*this);
}

float Canvas::scaleFactorFor(const ScreenSize& screen) const {
    float sw = static_cast<float>(screen.width), sh = static_cast<float>(screen.height);
    float rw = referenceResolution.x > 0 ? referenceResolution.x : 1;
    float rh = referenceResolution.y > 0 ? referenceResolution.y : 1;
    // Without a usable screen the factor is 1, which also keeps size() from dividing by zero.
    if (sw <= 0 || sh <= 0)
        return 1;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(sw / rw, sh / rh);
    case ScreenMatchMode::Shrink:
        return std::max(sw / rw, sh / rh);
    case ScreenMatchMode::ConstantPixelSize:
        return constantScaleFactor > 0 ? constantScaleFactor : 1;
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        // Blending logarithms weighs doubling and halving equally: ratios 2 and 0.5 at m = 0.5
        // give exp2(0) = 1, where a plain average would give 1.25.
        float m = clamp01(matchWidthOrHeight);
        return std::exp2(lerp(std::log2(sw / rw), std::log2(sh / rh), m));
    }
    }
}

float Canvas::scaleFactor() const {
    ScaleInputs now{world().screen(), referenceResolution, screenMatchMode, matchWidthOrHeight,
                    constantScaleFactor};
    // Comparing every input here means that changing a setting needs no separate call to drop the
    // cached factor.
    if (!scaleKnown_ || !(now == scaleInputs_)) {
        scale_ = scaleFactorFor(now.screen);
        scaleInputs_ = now;
        scaleKnown_ = true;
    }
    return scale_;
}

Vec2 Canvas::size() const {
    float f = scaleFactor();
    return {world().screen().width / f, world().screen().height / f};
}

float Canvas::worldUnitsPerCanvasUnit() const {
    return worldUnitsPerCanvasUnit(world().mainCamera());
}

float Canvas::worldUnitsPerCanvasUnit(const Camera* cam) const {
    const ScreenSize& s = world().screen();
    float worldPerPixel = 1.0f / kPixelsPerUnit; // no camera: 100 pixels per unit
    if (cam && s.height > 0)
        worldPerPixel = 2.0f * cam->orthographicSize / s.height;
    return scaleFactor() * worldPerPixel;
}

void Canvas::place() {
    const Camera* cam = world().mainCamera();
    place(cam, cam ? cam->center() : Vec2{});
}

namespace {
// Unlike ==, this finds a NaN equal to itself and tells 0 from -0.
bool sameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
} // namespace

bool Canvas::placedStill(float k, Vec2 center) const {
    if (!placedStill_ || !sameBits(k, placedK_) || !sameBits(center.x, placedCenter_.x) ||
        !sameBits(center.y, placedCenter_.y))
        return false;
    size_t i = 0;
    // The ancestors are compared too, since a moved or different parent changes the world pose.
    // The size test guards the index when the chain has grown; the final return catches one that
    // has shrunk.
    for (const Transform* t = &transform(); t; t = t->parent(), ++i)
        if (i == placedChain_.size() || !(placedChain_[i] == PoseLink{t, t->poseSerial()}))
            return false;
    return i == placedChain_.size();
}

void Canvas::place(const Camera* cam, Vec2 center) {
    Transform& t = transform();
    float k = worldUnitsPerCanvasUnit(cam);
    if (placedStill(k, center))
        return;
    bool wrote = false;
    Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3{1, 1, 1};
    // Divides out the parent's scale: k = 0.02 under a parent scaled by 2 needs 0.01 locally. A
    // zero parent scale cannot be divided out, so k is used as it is.
    Vec3 wanted{parentScale.x != 0 ? k / parentScale.x : k,
                parentScale.y != 0 ? k / parentScale.y : k, 1};
    if (t.localScale() != wanted) {
        t.setLocalScale(wanted);
        wrote = true;
    }
    Vec3 p = t.position();
    if (std::abs(p.x - center.x) > 1e-6f || std::abs(p.y - center.y) > 1e-6f) {
        t.setPosition({center.x, center.y, p.z});
        wrote = true;
    }
    if (t.rotation() != 0) {
        t.setRotation(0);
        wrote = true;
    }
    // Only a pass that found nothing to write allows later calls to return early, so a pass that
    // wrote is always followed by one that checks the result.
    placedStill_ = !wrote;
    placedK_ = k;
    placedCenter_ = center;
    placedChain_.clear();
    for (const Transform* a = &t; a; a = a->parent())
        placedChain_.push_back({a, a->poseSerial()});
}

} // namespace engine
