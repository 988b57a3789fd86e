#pragma once
// The root of a screen-space UI tree. It covers the screen and follows the main camera: its
// object is placed at the camera's centre and scaled so the canvas fills the view, so the
// elements' transforms are ordinary world poses. Sizes and positions inside are in canvas
// units; the scale to the screen comes from a reference resolution.

#include <cstdint>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ScreenMatchMode {
    MatchWidthOrHeight, // blend (in log space) between matching the width (0) and the height (1)
    Expand,             // the whole reference area stays visible
    Shrink,             // the reference area fills the screen, cropping one side
    ConstantPixelSize,  // constantScaleFactor screen pixels per canvas unit
};

class Canvas : public Component {
public:
    bool isEnabled() const override { return enabled; }
    // Joins the world's set of canvases, which the UI system reads each frame.
    void awake() override;

    bool enabled = true;
    int sortingOrder = 0; // canvases draw in increasing order, over the world
    Vec2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 1;
    float constantScaleFactor = 1;

    // Screen pixels per canvas unit for a screen size.
    float scaleFactorFor(const ScreenSize& screen) const;
    // The same for the world's screen, remembered until the screen or a field above changes.
    float scaleFactor() const;
    // The canvas in canvas units (the screen divided by the scale factor).
    Vec2 size() const;
    // World units per canvas unit at the main camera: 0.01 (100 canvas units per world unit)
    // when the canvas height equals 200 x the camera's half-height (1080 at 5.4).
    float worldUnitsPerCanvasUnit() const;
    float worldUnitsPerCanvasUnit(const Camera* mainCamera) const;
    // Puts the canvas object at the camera's centre with that scale.
    void place();
    // The same with the world's main camera and its centre already known (the layout pass
    // looks them up once for every canvas).
    void place(const Camera* mainCamera, Vec2 cameraCenter);

private:
    friend class UiSystem;
    // The UI system's note of this canvas's last layout: the world's layout stamp and the size
    // it was laid out at; a tree holding another canvas is laid out every pass (that canvas's
    // fields are not tracked).
    struct LayoutMark {
        bool known = false;
        bool holdsCanvas = false;
        uint64_t stamp = 0;
        Vec2 size;
    };
    LayoutMark layoutMark_;

    // What the remembered scale factor was worked out from.
    struct ScaleInputs {
        ScreenSize screen;
        Vec2 referenceResolution;
        ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight;
        float match = 0, constant = 0;
        bool operator==(const ScaleInputs&) const = default;
    };
    mutable ScaleInputs scaleInputs_;

    // The last place()'s inputs: the scale, the camera's centre and the pose serials of the
    // canvas's Transform and of each parent's up to the root (the world pose follows from their
    // local poses alone). When it wrote nothing, the same inputs would write nothing again.
    struct PoseLink {
        const Transform* transform;
        uint64_t poseSerial;
        bool operator==(const PoseLink&) const = default;
    };
    bool placedStill(float k, Vec2 center) const;
    float placedK_ = 0;
    Vec2 placedCenter_;
    bool placedStill_ = false;
    std::vector<PoseLink> placedChain_;
    mutable float scale_ = 1;
    mutable bool scaleKnown_ = false;
};

} // namespace engine
