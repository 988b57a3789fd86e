#pragma once
// The geometry a collider describes, in its object's local space (offset included, before the
// object's scale): one circle, convex polygons of at most eight corners, or a polyline.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ColliderShape {
    enum class Kind { None, Circle, Polygons, Polyline };
    Kind kind = Kind::None;
    Vec2 center;                             // Circle
    float radius = 0;                        // Circle
    std::vector<std::vector<Vec2>> polygons; // Polygons: each convex, 3..8 corners
    std::vector<Vec2> polyline;              // Polyline: open, two-sided segments
};

} // namespace engine
