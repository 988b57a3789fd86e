// Meshes: a repeating texture fills a concave polygon with the right tile at every point, read
// from a software-rendered frame; without a texture, a flat colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "RenderFixture.h"
#include "engine/geometry/Triangulate.h"
#include "engine/render/MeshPolygon.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshTiling.h"

using namespace engine;
using testing_support::describe;
using testing_support::near;

namespace {

// Even-odd test: counts the edges that a ray from p towards larger x crosses, and an odd count
// means inside. j trails i and starts at the last vertex, so the closing edge is tested too.
// Comparing both ends with > skips horizontal edges, which keeps the division away from zero, and
// counts a vertex shared by two edges consistently. An empty polygon gives false.
bool insidePolygon(const std::vector<Vec2>& poly, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    return in;
}

using TiledMesh = testing_support::RenderFixture;

TEST_F(TiledMesh, RepeatingTextureFillsAConcavePolygon) {
    open(400, 400);
    makeCamera(2); // 100 px per unit, the view spans -2..2
    // A 2 x 2 checker: red top-left and bottom-right, green elsewhere.
    dir.write("Sprites/checker.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
              "<rect width=\"100\" height=\"100\" fill=\"#00ff00\"/>"
              "<rect width=\"50\" height=\"50\" fill=\"#ff0000\"/>"
              "<rect x=\"50\" y=\"50\" width=\"50\" height=\"50\" fill=\"#ff0000\"/></svg>");
    // The notch of the L is the quarter x > 0, y > 0. Filling the convex hull instead of the
    // outline would colour part of it.
    std::vector<Vec2> lShape = {{-1.8f, -1.8f}, {1.8f, -1.8f}, {1.8f, 0},
                                {0, 0},         {0, 1.8f},     {-1.8f, 1.8f}};
    GameObject* rock = world->createObject("rock");
    auto* poly = rock->addComponent<MeshPolygon>();
    poly->points = lShape;
    poly->texture = "Sprites/checker";
    poly->uvScale = {1, 1}; // one repeat per world unit
    // The outline, texture and scale are set first, so that rebuild() works from all three.
    poly->rebuild();
    ASSERT_TRUE(rock->getComponent<MeshRenderer>());
    Image f = renderFrame();

    // floor rather than truncation keeps the tiling continuous below zero: -1.75 gives 0.25, not
    // -0.75.
    auto frac = [](float v) { return v - std::floor(v); };
    int checked = 0;
    // Starting at -1.75 with steps of 0.1 keeps the samples about 0.05 away from the seams at
    // whole and half units, just outside the 0.04 margin.
    for (float y = -1.75f; y < 1.8f; y += 0.1f) {
        for (float x = -1.75f; x < 1.8f; x += 0.1f) {
            float fu = frac(x), fv = frac(y);
            bool nearSeam = std::abs(fu - 0.5f) < 0.04f || std::abs(fv - 0.5f) < 0.04f ||
                            fu < 0.04f || fu > 0.96f || fv < 0.04f || fv > 0.96f;
            int px = static_cast<int>(std::lround(200 + x * 100));
            int py = static_cast<int>(std::lround(200 - y * 100));
            Rgba8 c = f.at(px, py);
            if (!insidePolygon(lShape, {x, y})) {
                // The two edges of the notch lie on x = 0 and y = 0, so points close to either
                // axis are left out.
                if (!(std::abs(x) < 0.04f || std::abs(y) < 0.04f)) {
                    EXPECT_TRUE(near(c, 0, 0, 0)) << "outside at " << x << "," << y << describe(c);
                }
                continue;
            }
            if (nearSeam)
                continue;
            // Texture rows run down the picture; mesh v runs up.
            bool red = (fu < 0.5f) == (fv > 0.5f);
            // Example: (-1.75, -0.25) has fu = 0.25 and fv = 0.75, the top-left of a tile, so it
            // is red; with fv = 0.25 it would be the bottom-left and green.
            if (red) {
                EXPECT_TRUE(near(c, 255, 0, 0, 30)) << x << "," << y << " " << describe(c);
            } else {
                EXPECT_TRUE(near(c, 0, 255, 0, 30)) << x << "," << y << " " << describe(c);
            }
            ++checked;
        }
    }
    // Guards against a loop that skips its way to success: three quarters of the 36 x 36 samples,
    // about 972, should get here.
    EXPECT_GT(checked, 500);
}

// A plain white texture over polygons of many corners: every pixel well inside the outline is
// white, whatever the repeat. Whole tiles inside a polygon are upright rectangles on screen,
// which the software renderer would otherwise draw as a copy one pixel short of the triangles
// below (a row of sky along the tile line).
struct FillCase {
    const char* name;
    int corners;
    float inner, outer; // radius of even and odd corners (each grows by 0.013 a corner)
    Vec2 shift;
    Vec2 uvScale;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class TiledMeshFill : public TiledMesh, public ::testing::WithParamInterface<FillCase> {};

float distanceToOutline(const std::vector<Vec2>& poly, Vec2 p) {
    float best = INFINITY;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 e = poly[i] - poly[j];
        float t = std::clamp((p - poly[j]).dot(e) / e.dot(e), 0.0f, 1.0f);
        best = std::min(best, (p - (poly[j] + e * t)).magnitude());
    }
    return best;
}

std::vector<Vec2> outlineOf(const FillCase& c) {
    std::vector<Vec2> outline;
    for (int k = 0; k < c.corners; ++k) {
        float angle = 2 * kPi * static_cast<float>(k) / static_cast<float>(c.corners);
        float r = (k % 2 ? c.outer : c.inner) + 0.013f * static_cast<float>(k);
        outline.push_back(Vec2{std::cos(angle), std::sin(angle)} * r + c.shift);
    }
    return outline;
}

TEST_P(TiledMeshFill, NoBackgroundInsideTheOutline) {
    const FillCase& c = GetParam();
    open(400, 400);
    makeCamera(
        2); // 100 px per unit, pixel (x, y) at world ((x + 0.5 - 200), (200 - y - 0.5)) / 100
    const std::vector<Vec2> outline = outlineOf(c);
    GameObject* rock = world->createObject("rock");
    auto* poly = rock->addComponent<MeshPolygon>();
    poly->points = outline;
    poly->texture = solidSvg("white", 64, 64, "#ffffff");
    poly->uvScale = c.uvScale;
    poly->rebuild();
    Image f = renderFrame();

    int inside = 0, holes = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            Vec2 p{(static_cast<float>(x) + 0.5f - 200) / 100,
                   (200 - static_cast<float>(y) - 0.5f) / 100};
            if (!insidePolygon(outline, p) || distanceToOutline(outline, p) < 0.02f)
                continue;
            ++inside;
            if (!near(f.at(x, y), 255, 255, 255)) {
                if (holes < 5)
                    ADD_FAILURE() << "hole at " << x << "," << y << " " << describe(f.at(x, y));
                ++holes;
            }
        }
    }
    EXPECT_GT(inside, 20000);
    EXPECT_EQ(holes, 0);
}

// The pieces' corners, cut from several triangles, columns and rows: corners at one place are
// one point to the last bit (a rounding apart, the rasteriser can put them a pixel apart).
TEST_P(TiledMeshFill, CornersAtOnePlaceAreOnePoint) {
    const FillCase& c = GetParam();
    const std::vector<Vec2> outline = outlineOf(c);
    std::vector<Vec2> uvs;
    for (Vec2 p : outline)
        uvs.push_back({p.x * c.uvScale.x, p.y * c.uvScale.y});
    std::vector<int> tris;
    for (const auto& t : triangulate(outline))
        tris.insert(tris.end(), t.begin(), t.end());
    std::vector<TiledVertex> out;
    std::vector<int> idx;
    tileTriangles(outline, uvs, tris, out, idx);
    std::vector<std::pair<float, float>> corners;
    for (const TiledVertex& v : out)
        corners.emplace_back(v.position.x, v.position.y);
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    ASSERT_GT(corners.size(), outline.size() * 2);
    int apart = 0;
    for (size_t i = 0; i < corners.size(); ++i)
        for (size_t j = i + 1; j < corners.size() && corners[j].first - corners[i].first < 1e-5f;
             ++j)
            if (std::abs(corners[j].second - corners[i].second) < 1e-5f && apart++ < 5)
                ADD_FAILURE() << "(" << corners[i].first << ", " << corners[i].second << ") and ("
                              << corners[j].first << ", " << corners[j].second << ")";
    EXPECT_EQ(apart, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ShapesAndScales, TiledMeshFill,
    ::testing::Values(FillCase{"star23", 23, 1.37f, 1.83f, {0.071f, -0.037f}, {2.37f, 1.93f}},
                      FillCase{"star23Flat", 23, 1.37f, 1.83f, {0.071f, -0.037f}, {2.37f, 0.2f}},
                      FillCase{"finerTiles", 23, 1.37f, 1.83f, {0.071f, -0.037f}, {4.1f, 3.3f}},
                      FillCase{"heptagon", 7, 1.6f, 1.75f, {-0.13f, 0.09f}, {1.17f, 1.61f}},
                      FillCase{"square", 4, 1.8f, 1.8f, {0.021f, 0.013f}, {3.0f, 3.0f}},
                      FillCase{"manyCorners", 40, 1.5f, 1.65f, {0.2f, -0.15f}, {0.77f, 2.9f}}),
    [](const ::testing::TestParamInfo<FillCase>& p) { return std::string(p.param.name); });

// Flat upright quads meeting at a line, the first 51.8 px across from a fractional pixel, each
// given corner first top-left on screen: the software renderer would draw each as a rectangle
// fill whose size it truncates, a pixel short of its neighbour. No row or column between them
// is left undrawn.
struct QuadPair {
    const char* name;
    std::vector<Vec2> corners; // two quads, corners top-left, top-right, bottom-right, bottom-left
};

class UprightQuads : public TiledMesh, public ::testing::WithParamInterface<QuadPair> {};

void PrintTo(const QuadPair& c, std::ostream* os) {
    *os << c.name;
}

TEST_P(UprightQuads, MeetWithoutAGap) {
    open(400, 400);
    makeCamera(2);
    GameObject* o = world->createObject("quads");
    auto* m = o->addComponent<MeshRenderer>();
    m->setMesh(GetParam().corners, {}, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    m->color = {0, 0, 1, 1};
    Image f = renderFrame();
    int holes = 0;
    for (int y = 150; y < 249; ++y)
        for (int x = 102; x < 298; ++x)
            if (!near(f.at(x, y), 0, 0, 255) && holes++ < 5)
                ADD_FAILURE() << "hole at " << x << "," << y << " " << describe(f.at(x, y));
    EXPECT_EQ(holes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, UprightQuads,
    ::testing::Values(
        QuadPair{
            "stacked",
            {{-1, 0.518f}, {1, 0.518f}, {1, 0}, {-1, 0}, {-1, 0}, {1, 0}, {1, -0.5f}, {-1, -0.5f}}},
        QuadPair{"sideBySide",
                 {{-1.018f, 0.5f},
                  {-0.5f, 0.5f},
                  {-0.5f, -0.5f},
                  {-1.018f, -0.5f},
                  {-0.5f, 0.5f},
                  {1, 0.5f},
                  {1, -0.5f},
                  {-0.5f, -0.5f}}}),
    [](const ::testing::TestParamInfo<QuadPair>& p) { return std::string(p.param.name); });

TEST_F(TiledMesh, WithoutTextureAFlatColour) {
    open(200, 200);
    makeCamera(1);
    GameObject* o = world->createObject("tri");
    auto* m = o->addComponent<MeshRenderer>();
    m->setMesh({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, {}, {0, 1, 2});
    m->color = {0, 0, 1, 1};
    Image f = renderFrame();
    // Pixel (100, 110) is world (0, -0.1), inside the triangle. Pixel (60, 60) is (-0.4, 0.4),
    // where the triangle is only 0.05 wide on either side of its axis.
    EXPECT_TRUE(near(f.at(100, 110), 0, 0, 255)) << describe(f.at(100, 110));
    EXPECT_TRUE(near(f.at(60, 60), 0, 0, 0));
}

} // namespace

namespace {

// Two triangles sharing the edge b-c, walked in opposite directions, cut by tile lines from
// both sides: the pieces must meet at the very same points, or the rasteriser leaves hairline
// gaps along the edge (the sky showing through a rock).
TEST(MeshTiling, NeighboursCutASharedEdgeAtTheSamePoints) {
    const Vec2 a{-0.37f, 2.91f}, b{0.13f, -0.29f}, c{3.71f, 3.43f}, d{4.17f, -0.83f};
    const std::vector<Vec2> positions = {a, b, c, d};
    std::vector<Vec2> uvs;
    for (Vec2 p : positions)
        uvs.push_back({p.x * 1.37f + 0.11f, p.y * 0.93f - 0.07f});
    auto onSharedEdge = [&](const std::vector<int>& tris) {
        std::vector<TiledVertex> out;
        std::vector<int> idx;
        tileTriangles(positions, uvs, tris, out, idx);
        std::vector<std::pair<float, float>> points;
        Vec2 e = c - b;
        for (const TiledVertex& v : out) {
            Vec2 r = v.position - b;
            if (std::abs(r.cross(e)) < 1e-4f * e.dot(e))
                points.emplace_back(v.position.x, v.position.y);
        }
        std::sort(points.begin(), points.end());
        points.erase(std::unique(points.begin(), points.end()), points.end());
        return points;
    };
    auto first = onSharedEdge({0, 1, 2});
    auto second = onSharedEdge({2, 1, 3});
    EXPECT_GT(first.size(), 6u); // the edge crosses several tile lines
    EXPECT_EQ(first, second);
}

} // namespace
