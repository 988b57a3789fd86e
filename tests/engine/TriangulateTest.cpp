// Terrain triangulation: the triangles must cover exactly the polygon's area.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/geometry/Triangulate.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    std::vector<Vec2> polygon;
};

// Sums signed areas, so a clockwise triangle would both fail the check and lower the total. The
// indices point into p, so p must be the very outline that was triangulated, in the same order.
float coveredArea(const std::vector<Vec2>& p, const std::vector<std::array<int, 3>>& tris) {
    float sum = 0;
    for (auto& t : tris) {
        float a = signedArea({p[t[0]], p[t[1]], p[t[2]]});
        EXPECT_GT(a, 0) << "triangle is not counter-clockwise or is degenerate";
        sum += a;
    }
    return sum;
}

std::vector<Vec2> reversed(std::vector<Vec2> p) {
    std::reverse(p.begin(), p.end());
    return p;
}

TEST(TriangulateTest, TrianglesCoverExactlyThePolygonInBothWindings) {
    // The comb is 5 by 3 with two 1 by 2 gaps, so its area is 11, and a triangle laid across a gap
    // would push the sum higher. The collinear and repeated points tempt an algorithm into
    // zero-area triangles, which coveredArea rejects.
    std::vector<Case> cases = {
        {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {"convex hexagon", {{1, 0}, {2, 0.5f}, {2, 1.5f}, {1, 2}, {0, 1.5f}, {0, 0.5f}}},
        {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"comb",
         {{0, 0},
          {5, 0},
          {5, 3},
          {4, 3},
          {4, 1},
          {3, 1},
          {3, 3},
          {2, 3},
          {2, 1},
          {1, 1},
          {1, 3},
          {0, 3}}},
        {"collinear points", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 2}, {1.5f, 2}, {0, 2}, {0, 1}}},
        {"repeated point", {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {"rock",
         {{-3, -1},
          {-1, -1.5f},
          {0.5f, -0.8f},
          {2, -1.6f},
          {3.2f, 0},
          {2, 0.3f},
          {1, 1.4f},
          {-0.5f, 0.2f},
          {-2, 1}}},
    };
    for (const auto& c : cases)
        for (const auto& poly : {c.polygon, reversed(c.polygon)}) {
            auto tris = triangulate(poly);
            // The square has signed area 4 one way round and -4 reversed; fabs expects 4 for both,
            // while the triangles must stay counter-clockwise either way.
            EXPECT_NEAR(coveredArea(poly, tris), std::fabs(signedArea(poly)), 1e-4f) << c.name;
            EXPECT_FALSE(tris.empty()) << c.name;
        }
}

TEST(TriangulateTest, DegenerateAndSelfIntersectingOutlinesGiveNothing) {
    EXPECT_TRUE(triangulate({}).empty());
    EXPECT_TRUE(triangulate({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(triangulate({{0, 0}, {1, 0}, {2, 0}}).empty());         // a line
    EXPECT_TRUE(triangulate({{0, 0}, {2, 2}, {2, 0}, {0, 2}}).empty()); // bow tie
    // The edges (0,0)-(2,2) and (2,0)-(0,2) cross at (1,1).
    EXPECT_FALSE(isSimplePolygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}}));
    EXPECT_TRUE(isSimplePolygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
}

} // namespace
