#pragma once
// SDL's software renderer draws two triangles in a row that share two corners and make an
// upright rectangle on screen as one rectangle copy (or fill), whose size it truncates apart
// from its corner: such a rectangle can end a pixel short of the triangles beside it, leaving a
// row or column of background between them. Giving the second triangle corners of its own
// keeps it a triangle, rasterised exactly like its neighbours.

#include <vector>

namespace engine {

// `xy` and `uv` hold two floats a vertex, `colors` one; `indices` are triangles. Appends a
// copy of the vertices of each triangle that would pair up so and points it at them.
void separateUprightQuads(std::vector<float>& xy, std::vector<float>& uv, std::vector<int>& colors,
                          std::vector<int>& indices);

} // namespace engine
