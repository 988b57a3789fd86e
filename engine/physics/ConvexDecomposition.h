#pragma once
// Splits a simple polygon into convex pieces of at most `maxCorners` corners (Box2D takes at
// most eight): ear-clipped triangles merged across shared edges while the union stays convex.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Pieces are counter-clockwise. A convex outline small enough comes back whole; an outline
// that is not simple falls back to its convex hull; fewer than three distinct corners give
// nothing.
std::vector<std::vector<Vec2>> convexDecomposition(const std::vector<Vec2>& outline,
                                                   int maxCorners);

} // namespace engine
