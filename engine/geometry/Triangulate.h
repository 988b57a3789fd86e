#pragma once
// Polygon helpers for terrain: triangulation of simple polygons and outline checks.

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Signed area: positive for counter-clockwise outlines.
float signedArea(const std::vector<Vec2>& polygon);

// Triangles (index triples into `polygon`) covering a simple polygon exactly, by ear clipping.
// Either winding; collinear and repeated points are allowed. The triangles are counter-clockwise.
// Returns nothing for fewer than three distinct corners or a self-intersecting outline.
std::vector<std::array<int, 3>> triangulate(const std::vector<Vec2>& polygon);

// True when segments ab and cd cross or touch (an end on the other segment counts).
bool segmentsTouch(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

// True when no two non-adjacent edges of the closed outline cross or touch.
bool isSimplePolygon(const std::vector<Vec2>& polygon);

} // namespace engine
