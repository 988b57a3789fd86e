#pragma once
// Repeating textures without a wrap mode: each triangle is cut along the integer lines of its
// texture coordinates, and every piece gets coordinates moved into the 0..1 tile.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TiledVertex {
    Vec2 position;
    Vec2 uv; // 0..1 within one tile
};

// Appends the pieces of the triangles (index triples into positions / uvs) to `out` and
// `indices`. A triangle spanning more than `maxTiles` tiles on an axis is clamped, not cut.
void tileTriangles(const std::vector<Vec2>& positions, const std::vector<Vec2>& uvs,
                   const std::vector<int>& triangles, std::vector<TiledVertex>& out,
                   std::vector<int>& indices, int maxTiles = 64);

} // namespace engine
