// Meshes: a repeating texture fills a concave polygon with the right tile at every point, read
// from a software-rendered frame; without a texture, a flat colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "RenderFixture.h"
#include "engine/render/MeshPolygon.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshTiling.h"

using namespace engine;
using testing_support::describe;
using testing_support::near;

namespace {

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
    std::vector<Vec2> lShape = {{-1.8f, -1.8f}, {1.8f, -1.8f}, {1.8f, 0},
                                {0, 0},         {0, 1.8f},     {-1.8f, 1.8f}};
    GameObject* rock = world->createObject("rock");
    auto* poly = rock->addComponent<MeshPolygon>();
    poly->points = lShape;
    poly->texture = "Sprites/checker";
    poly->uvScale = {1, 1}; // one repeat per world unit
    poly->rebuild();
    ASSERT_TRUE(rock->getComponent<MeshRenderer>());
    Image f = renderFrame();

    auto frac = [](float v) { return v - std::floor(v); };
    int checked = 0;
    for (float y = -1.75f; y < 1.8f; y += 0.1f) {
        for (float x = -1.75f; x < 1.8f; x += 0.1f) {
            float fu = frac(x), fv = frac(y);
            bool nearSeam = std::abs(fu - 0.5f) < 0.04f || std::abs(fv - 0.5f) < 0.04f ||
                            fu < 0.04f || fu > 0.96f || fv < 0.04f || fv > 0.96f;
            int px = static_cast<int>(std::lround(200 + x * 100));
            int py = static_cast<int>(std::lround(200 - y * 100));
            Rgba8 c = f.at(px, py);
            if (!insidePolygon(lShape, {x, y})) {
                if (!(std::abs(x) < 0.04f || std::abs(y) < 0.04f)) {
                    EXPECT_TRUE(near(c, 0, 0, 0)) << "outside at " << x << "," << y << describe(c);
                }
                continue;
            }
            if (nearSeam)
                continue;
            // Texture rows run down the picture; mesh v runs up.
            bool red = (fu < 0.5f) == (fv > 0.5f);
            if (red) {
                EXPECT_TRUE(near(c, 255, 0, 0, 30)) << x << "," << y << " " << describe(c);
            } else {
                EXPECT_TRUE(near(c, 0, 255, 0, 30)) << x << "," << y << " " << describe(c);
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 500);
}

TEST_F(TiledMesh, WithoutTextureAFlatColour) {
    open(200, 200);
    makeCamera(1);
    GameObject* o = world->createObject("tri");
    auto* m = o->addComponent<MeshRenderer>();
    m->setMesh({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, {}, {0, 1, 2});
    m->color = {0, 0, 1, 1};
    Image f = renderFrame();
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
