/*
 * Splits an outline into convex pieces with a limited number of corners. It triangulates the
 * outline, then merges pieces across shared edges for as long as the union stays convex and within
 * the limit. If there are no triangles it falls back to the convex hull, cut into fans, or to an
 * empty result when the hull has no area. Rings hold indices into the outline, so shared edges are
 * found by comparing integers rather than positions.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/Triangulate.h"

namespace engine {

namespace {

using Ring = std::vector<int>;

float turn(Vec2 a, Vec2 b, Vec2 c) {
    // Positive for a left turn, negative for a right turn, zero when straight: (0, 0), (1, 0), (1,
    // 1) gives 1.
    return (b - a).cross(c - b);
}

// Drops corners that lie on the straight line through their neighbours.
Ring withoutStraightCorners(const Ring& ring, const std::vector<Vec2>& pts) {
    Ring out = ring;
    for (bool changed = true; changed && out.size() > 3;) {
        changed = false;
        for (size_t k = 0, n = out.size(); k < n; ++k) {
            Vec2 a = pts[size_t(out[(k + n - 1) % n])], b = pts[size_t(out[k])],
                 c = pts[size_t(out[(k + 1) % n])];
            // Dividing the turn by both lengths would give the sine of the angle, so the tolerance
            // does not depend on the outline's size. A repeated point gives zero on both sides and
            // is dropped too.
            float scale = (b - a).magnitude() * (c - b).magnitude();
            if (std::fabs(turn(a, b, c)) <= 1e-6f * scale) {
                out.erase(out.begin() + static_cast<long>(k));
                changed = true;
                break;
            }
        }
    }
    return out;
}

bool isConvex(const Ring& ring, const std::vector<Vec2>& pts) {
    // Expects a counter-clockwise ring; straight corners are accepted.
    for (size_t k = 0, n = ring.size(); k < n; ++k)
        if (turn(pts[size_t(ring[(k + n - 1) % n])], pts[size_t(ring[k])],
                 pts[size_t(ring[(k + 1) % n])]) < 0)
            return false;
    return true;
}

// The union of two counter-clockwise rings sharing the edge p[k] -> p[k+1] (reversed in q),
// or an empty ring when they do not share it.
Ring joinAcross(const Ring& p, size_t k, const Ring& q) {
    // With p = {0, 1, 2}, k = 2 and q = {0, 2, 3}, the edge 2 -> 0 appears in q as 0 -> 2 and the
    // result is {0, 1, 2, 3}.
    int u = p[k], v = p[(k + 1) % p.size()];
    for (size_t m = 0, n = q.size(); m < n; ++m) {
        if (q[m] != v || q[(m + 1) % n] != u)
            continue;
        Ring out;
        for (size_t i = 0; i < p.size(); ++i) // v ... u around p
            out.push_back(p[(k + 1 + i) % p.size()]);
        for (size_t i = 2; i < n; ++i) // q's corners between u and v
            out.push_back(q[(m + i) % n]);
        return out;
    }
    return {};
}

std::vector<Vec2> convexHull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3)
        return {};
    // Builds the lower chain from left to right, then the upper one back, popping corners that do
    // not turn left.
    std::vector<Vec2> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // The bound lower keeps the return pass from popping the finished lower chain.
    for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // The last point repeats the first.
    hull.resize(k - 1);
    return hull;
}

// A convex ring cut into fans of at most maxCorners corners.
std::vector<std::vector<Vec2>> fans(const std::vector<Vec2>& convex, size_t maxCorners) {
    std::vector<std::vector<Vec2>> out;
    // Pieces share corner 0 and one neighbouring corner. Ten corners with a limit of 8 give 0 to
    // 7, then 0, 7, 8, 9.
    for (size_t start = 1; start + 1 < convex.size(); start += maxCorners - 2) {
        std::vector<Vec2> piece{convex[0]};
        for (size_t i = start; i < convex.size() && piece.size() < maxCorners; ++i)
            piece.push_back(convex[i]);
        if (piece.size() >= 3)
            out.push_back(std::move(piece));
    }
    return out;
}

} // namespace

std::vector<std::vector<Vec2>> convexDecomposition(const std::vector<Vec2>& outline,
                                                   int maxCorners) {
    // At least 3, since fans advances by the limit minus 2 and would never end at 2.
    size_t limit = static_cast<size_t>(std::max(3, maxCorners));
    auto triangles = triangulate(outline);
    if (triangles.empty()) {
        std::vector<Vec2> hull = convexHull(outline);
        // Points on one line leave a two-corner hull with no area, which gives no pieces.
        return std::fabs(signedArea(hull)) > 1e-9f ? fans(hull, limit)
                                                   : std::vector<std::vector<Vec2>>{};
    }

    std::vector<Ring> rings;
    for (auto& t : triangles)
        rings.push_back({t[0], t[1], t[2]});
    // Merge neighbours while the union stays convex and small enough.
    for (bool merged = true; merged;) {
        merged = false;
        // A merge changes the rings being indexed, so the search starts over. Each merge removes
        // one ring, so the loop ends.
        for (size_t i = 0; i < rings.size() && !merged; ++i)
            for (size_t k = 0; k < rings[i].size() && !merged; ++k)
                for (size_t j = i + 1; j < rings.size() && !merged; ++j) {
                    Ring joined = joinAcross(rings[i], k, rings[j]);
                    if (joined.empty())
                        continue;
                    // Done before the size test, so that straight corners do not use up the limit.
                    joined = withoutStraightCorners(joined, outline);
                    if (joined.size() > limit || !isConvex(joined, outline))
                        continue;
                    rings[i] = std::move(joined);
                    rings.erase(rings.begin() + static_cast<long>(j));
                    merged = true;
                }
    }
    std::vector<std::vector<Vec2>> pieces;
    for (const Ring& r : rings) {
        std::vector<Vec2> piece;
        for (int i : r)
            piece.push_back(outline[size_t(i)]);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

} // namespace engine
