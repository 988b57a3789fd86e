/*
 * Walks a triangle list and, where a triangle and the one before it share two corners and span an
 * upright rectangle, gives the later one its own copies of its corners at the end of the vertex
 * arrays. Positions, texture coordinates and colours keep their values; only the sharing of
 * indices ends.
 */
#include "engine/render/UprightQuads.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

// Compares indices, not positions: corners at one place under different indices count as separate.
int shared(const int* a, const int* b) {
    int n = 0;
    for (int i = 0; i < 3; ++i)
        n += (a[i] == b[0] || a[i] == b[1] || a[i] == b[2]) ? 1 : 0;
    return n;
}

// Whether the corners of triangles a and b (four between them) take at most two x and two y
// values: everything SDL could take for an upright rectangle.
bool upright(const std::vector<float>& xy, const int* a, const int* b) {
    float xs[2] = {xy[2 * static_cast<size_t>(a[0])], 0};
    float ys[2] = {xy[2 * static_cast<size_t>(a[0]) + 1], 0};
    int nx = 1, ny = 1;
    auto add = [](float* values, int& n, float v) {
        // The comparison is exact, so a slightly turned rectangle gathers a third value and is
        // left alone.
        if (std::find(values, values + n, v) != values + n)
            return true;
        if (n == 2)
            return false;
        values[n++] = v;
        return true;
    };
    for (const int* t : {a, b})
        for (int i = 0; i < 3; ++i) {
            size_t k = static_cast<size_t>(t[i]);
            if (!add(xs, nx, xy[2 * k]) || !add(ys, ny, xy[2 * k + 1]))
                return false;
        }
    return true;
}

} // namespace

void separateUprightQuads(std::vector<float>& xy, std::vector<float>& uv, std::vector<int>& colors,
                          std::vector<int>& indices) {
    for (size_t t = 3; t + 2 < indices.size(); t += 3) {
        int* now = indices.data() + t;
        const int* last = now - 3;
        const int vertices = static_cast<int>(colors.size());
        const int* end = now + 3;
        if (std::any_of(last, end, [&](int i) { return i < 0 || i >= vertices; }))
            continue; // SDL refuses such a list anyway
        if (shared(last, now) != 2 || !upright(xy, last, now))
            continue;
        // With 4 vertices, triangles 0 1 2 and 0 2 3 become 0 1 2 and 4 5 6. The next triangle is
        // compared with 4 5 6, so it finds no shared corner.
        for (int i = 0; i < 3; ++i) {
            size_t k = static_cast<size_t>(now[i]);
            now[i] = static_cast<int>(colors.size());
            xy.insert(xy.end(), {xy[2 * k], xy[2 * k + 1]});
            uv.insert(uv.end(), {uv[2 * k], uv[2 * k + 1]});
            colors.push_back(colors[k]);
        }
    }
}

} // namespace engine
