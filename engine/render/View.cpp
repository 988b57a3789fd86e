/*
 * Builds the View for a camera and target size, and reads an object's Transform as an affine map.
 */
#include "engine/render/View.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

View View::of(const Camera& camera, int targetWidth, int targetHeight) {
    View v;
    v.center = camera.center();
    v.halfHeight = camera.orthographicSize;
    v.width = targetWidth;
    v.height = targetHeight;
    return v;
}

Affine2 localToWorld(const Transform& t) {
    Affine2 a;
    a.origin = t.transformPoint({0, 0});
    // A transformed point includes the translation; subtracting the origin leaves the axis alone.
    a.axisX = t.transformPoint({1, 0}) - a.origin;
    a.axisY = t.transformPoint({0, 1}) - a.origin;
    return a;
}

} // namespace engine
