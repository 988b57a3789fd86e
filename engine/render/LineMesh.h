#pragma once
// Turns a polyline into triangles: one quad per segment whose width runs from the start width
// to the end width along the line's length, colours likewise, rounded fans on the outer side
// of every corner, optional round caps, and an optional soft fringe along the long edges.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"

namespace engine {

struct LineStyle {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool loop = false;      // join the last point back to the first
    int cornerVertices = 2; // extra vertices on each rounded corner
    int capVertices = 0;    // extra vertices on each round end (0: square ends)
    float feather = 0;      // a ramp to transparent this wide beyond the edges (smooth edges)
};

// Appends the line's triangles (world space) to `vertices` / `indices`.
void buildLineMesh(const std::vector<Vec2>& points, const LineStyle& style,
                   std::vector<WorldVertex>& vertices, std::vector<int>& indices);

} // namespace engine
