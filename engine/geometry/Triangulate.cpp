/*
 * Cuts a simple polygon into triangles by ear clipping and holds the orientation tests this rests
 * on. triangulate first cleans a list of corner indices, turns it counter-clockwise and passes the
 * cleaned outline to isSimplePolygon, which tests pairs of edges with segmentsTouch; only then
 * does it clip. The functions share no state, and the sign of cross decides side, convexity and
 * containment throughout.
 */
#include "engine/geometry/Triangulate.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a - o).cross(b - o);
}

// Only a bounding box test, so p must already be known to lie on the line through a and b;
// segmentsTouch checks for a zero cross product first.
bool onSegment(Vec2 p, Vec2 a, Vec2 b) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Inside or on the edge of the counter-clockwise triangle abc.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

} // namespace

bool segmentsTouch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // d1 and d2 tell on which side of line cd the points a and b lie, d3 and d4 the same for c and
    // d against ab. A proper crossing needs opposite signs in both pairs.
    float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return (d1 == 0 && onSegment(a, c, d)) || (d2 == 0 && onSegment(b, c, d)) ||
           (d3 == 0 && onSegment(c, a, b)) || (d4 == 0 && onSegment(d, a, b));
}

float signedArea(const std::vector<Vec2>& polygon) {
    double sum = 0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[(i + 1) % n];
        // Shoelace sum, in double to limit rounding: the unit square (0,0), (1,0), (1,1), (0,1)
        // adds 0 + 1 + 1 + 0 = 2, halved to 1.
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(sum * 0.5);
}

bool isSimplePolygon(const std::vector<Vec2>& polygon) {
    size_t n = polygon.size();
    if (n < 3)
        return false;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a corner and would always count as touching; the last edge
            // is also a neighbour of the first.
            bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            if (adjacent)
                continue;
            if (segmentsTouch(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n]))
                return false;
        }
    return true;
}

std::vector<std::array<int, 3>> triangulate(const std::vector<Vec2>& polygon) {
    // Working list of corners, counter-clockwise, without repeats or straight-through points.
    std::vector<int> ring;
    for (int i = 0; i < static_cast<int>(polygon.size()); ++i)
        if (ring.empty() ||
            !(polygon[static_cast<size_t>(ring.back())] == polygon[static_cast<size_t>(i)]))
            ring.push_back(i);
    while (ring.size() > 1 &&
           polygon[static_cast<size_t>(ring.front())] == polygon[static_cast<size_t>(ring.back())])
        ring.pop_back();
    // Only the indices are reversed, so the triangles still refer to the caller's polygon.
    if (signedArea(polygon) < 0)
        std::reverse(ring.begin(), ring.end());
    auto at = [&](size_t k) { return polygon[static_cast<size_t>(ring[k])]; };
    for (size_t k = 0; k < ring.size() && ring.size() >= 3;) {
        size_t n = ring.size();
        if (cross(at((k + n - 1) % n), at(k), at((k + 1) % n)) == 0) {
            ring.erase(ring.begin() + static_cast<long>(k));
            // Removing a corner gives its neighbours new neighbours, so the scan restarts.
            k = 0;
        } else {
            ++k;
        }
    }
    std::vector<std::array<int, 3>> out;
    if (ring.size() < 3)
        return out;
    std::vector<Vec2> corners;
    for (int i : ring)
        corners.push_back(polygon[static_cast<size_t>(i)]);
    if (!isSimplePolygon(corners))
        return out;

    // Bounds the loop should rounding leave no corner that passes as an ear.
    size_t guard = ring.size() * ring.size() + 8;
    size_t k = 0;
    while (ring.size() > 3 && guard-- > 0) {
        size_t n = ring.size();
        size_t prev = (k + n - 1) % n, next = (k + 1) % n;
        Vec2 a = at(prev), b = at(k), c = at(next);
        bool ear = cross(a, b, c) > 0;
        for (size_t m = 0; ear && m < n; ++m) {
            if (m == prev || m == k || m == next)
                continue;
            Vec2 p = at(m);
            // A corner sharing a position with the ear's corners does not block it.
            if (p == a || p == b || p == c)
                continue;
            ear = !inTriangle(p, a, b, c);
        }
        if (ear) {
            out.push_back({ring[prev], ring[k], ring[next]});
            ring.erase(ring.begin() + static_cast<long>(k));
            // k now names the corner after the clipped one; clipping index 4 of 5 wraps to 4 % 4 =
            // 0.
            k = k % ring.size();
        } else {
            k = (k + 1) % n;
        }
    }
    if (ring.size() == 3)
        out.push_back({ring[0], ring[1], ring[2]});
    return out;
}

} // namespace engine
