/*
 * Reduces the points to distinct corners, then tests them step by step, gathering errors and
 * warnings in one report. Too few corners, crossing edges or too little area end the check at
 * once, because the later steps need a simple polygon that encloses something. An open outline is
 * only noted and the tests go on. The last step triangulates the points and compares the area the
 * triangles cover with the polygon's own.
 */
#include "level/RockOutlineCheck.h"

#include <cmath>
#include <cstdio>

#include "engine/geometry/Triangulate.h"

namespace {

using engine::Vec2;

std::string format(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3g", static_cast<double>(v));
    return buf;
}

struct Corner {
    Vec2 p;
    int index; // in the points as given
};

// Which two edges cross, for the message (numbered by the points as given).
std::string crossingEdges(const std::vector<Corner>& c) {
    size_t n = c.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            // The first and last edges share corner 0 and would count as touching. With four
            // corners only the pairs 0/2 and 1/3 are tested.
            if (i == 0 && j == n - 1)
                continue;
            if (engine::segmentsTouch(c[i].p, c[(i + 1) % n].p, c[j].p, c[(j + 1) % n].p))
                return "edges " + std::to_string(c[i].index) + "-" +
                       std::to_string(c[(i + 1) % n].index) + " and " + std::to_string(c[j].index) +
                       "-" + std::to_string(c[(j + 1) % n].index) + " cross";
        }
    // With three corners every pair of edges is neighbouring, so none is tested and this general
    // text is the answer.
    return "two edges cross";
}

} // namespace

RockOutlineReport RockOutlineCheck::Check(const std::vector<Vec2>& points, const Options& options) {
    RockOutlineReport r;
    r.points = static_cast<int>(points.size());

    // Distinct corners in order: repeats of the previous point and the closing point go.
    std::vector<Corner> corners;
    for (size_t i = 0; i < points.size(); ++i) {
        // Measured against the last kept corner, so a run of repeats collapses into its first
        // point, whose index the corner keeps.
        if (!corners.empty() &&
            Vec2::distance(points[i], corners.back().p) <= options.closeTolerance) {
            r.warnings.push_back("point " + std::to_string(i) + " repeats point " +
                                 std::to_string(i - 1));
            continue;
        }
        corners.push_back({points[i], static_cast<int>(i)});
    }
    if (points.size() >= 2) {
        r.closingGap = Vec2::distance(points.back(), points.front());
        r.closed = r.closingGap <= options.closeTolerance;
    }
    // Points A, B, C, A leave three corners. The closing point goes without a warning, since it is
    // how an outline is closed.
    if (corners.size() >= 2 &&
        Vec2::distance(corners.back().p, corners.front().p) <= options.closeTolerance)
        corners.pop_back();
    r.corners = static_cast<int>(corners.size());

    if (r.corners < 3) {
        r.errors.push_back("only " + std::to_string(r.corners) +
                           " distinct corners; a rock needs at least 3");
        return r;
    }

    // With the default options a gap of 0.1 is an error even if the outline may be open, while a
    // gap of 1 is an error only under mustBeClosed.
    if (!r.closed) {
        std::string gap = "the last point misses the first by " + format(r.closingGap);
        if (r.closingGap < options.nearlyClosed)
            r.errors.push_back("nearly closed: " + gap + "; repeat the first point exactly");
        else if (options.mustBeClosed)
            r.errors.push_back("open: " + gap +
                               "; the outline line and the collider leave that edge out");
        else
            r.warnings.push_back("open: " + gap);
    }

    std::vector<Vec2> polygon;
    for (auto& c : corners)
        polygon.push_back(c.p);
    float signedA = engine::signedArea(polygon);
    r.area = std::fabs(signedA);
    r.counterClockwise = signedA > 0;

    if (!engine::isSimplePolygon(polygon)) {
        r.errors.push_back("self-intersecting: " + crossingEdges(corners));
        return r;
    }
    if (r.area < options.minArea) {
        r.errors.push_back("no area to fill (" + format(r.area) + ")");
        return r;
    }

    // The raw points are used, as TestMesh::ject() does with its collider's points, so the
    // triangle indices refer to points and not to corners.
    auto tris = engine::triangulate(points);
    r.triangles = static_cast<int>(tris.size());
    double covered = 0;
    for (auto& t : tris)
        covered += std::fabs(engine::signedArea({points[t[0]], points[t[1]], points[t[2]]}));
    // The tolerance is relative above an area of 1 and fixed below it: an area of 50 may differ by
    // 0.05, one of 0.2 by 0.001.
    if (tris.empty() || std::fabs(covered - r.area) > 1e-3 * std::fmax(1.0f, r.area))
        r.errors.push_back("the fill does not cover the outline (triangles cover " +
                           format(static_cast<float>(covered)) + " of " + format(r.area) + ")");
    return r;
}
