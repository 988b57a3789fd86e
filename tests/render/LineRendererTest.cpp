// Line renderer: the width runs from the start width to the end width, colours likewise,
// corners are rounded (filled, not mitered), a loop closes, local points follow the object.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"

using namespace engine;
using testing_support::describe;
using testing_support::near;

namespace {

int litInColumn(const Image& f, int x) {
    int n = 0;
    for (int y = 0; y < f.height(); ++y) {
        Rgba8 c = f.at(x, y);
        if (c.r + c.g + c.b > 96)
            ++n;
    }
    return n;
}

bool lit(const Image& f, int x, int y) {
    Rgba8 c = f.at(x, y);
    return c.r + c.g + c.b > 96;
}

class LineRendering : public testing_support::RenderFixture {
protected:
    LineRenderer* makeLine(std::vector<Vec3> points) {
        GameObject* o = world->createObject("line");
        auto* l = o->addComponent<LineRenderer>();
        l->setPositions(std::move(points));
        return l;
    }
};

TEST_F(LineRendering, PerEndWidthsAndColours) {
    open(400, 200);
    makeCamera(1); // 100 px per unit, x from -2 to 2
    LineRenderer* line = makeLine({{-1.8f, 0}, {0, 0}, {1.8f, 0}});
    line->setWidth(0.2f, 1.0f);
    line->setColors({1, 0, 0, 1}, {0, 0, 1, 1});
    Image f = renderFrame();

    struct Probe {
        float worldX;
    };
    for (Probe p : {Probe{-1.6f}, Probe{-0.5f}, Probe{0.7f}, Probe{1.6f}}) {
        float t = (p.worldX + 1.8f) / 3.6f;
        float expected = (0.2f + 0.8f * t) * 100;
        int x = static_cast<int>(200 + p.worldX * 100);
        EXPECT_NEAR(litInColumn(f, x), expected, 2.5f) << "at x = " << p.worldX;
    }
    Rgba8 start = f.at(30, 100), end = f.at(370, 100);
    EXPECT_GT(start.r, 200) << describe(start);
    EXPECT_LT(start.b, 40) << describe(start);
    EXPECT_GT(end.b, 200) << describe(end);
    EXPECT_LT(end.r, 40) << describe(end);
}

TEST_F(LineRendering, CornersAreRoundAndLoopsClose) {
    open(200, 200);
    makeCamera(1);
    // Right, then up: a left turn at (0, -0.5) whose outside is the lower right.
    LineRenderer* corner = makeLine({{-1, -0.5f}, {0, -0.5f}, {0, 0.5f}});
    corner->setWidth(0.4f, 0.4f);
    corner->numCornerVertices = 8;
    Image f = renderFrame();
    auto px = [](float x, float y) {
        return std::pair<int, int>{int(100 + x * 100), int(100 - y * 100)};
    };
    auto [rx, ry] = px(0.1f, -0.6f); // inside the round corner (0.14 from the joint)
    EXPECT_TRUE(lit(f, rx, ry));
    auto [sx, sy] = px(0.18f, -0.68f); // where a square corner would be (0.25 from the joint)
    EXPECT_FALSE(lit(f, sx, sy));
    auto [ix, iy] = px(-0.1f, -0.4f); // the inner side of the turn
    EXPECT_TRUE(lit(f, ix, iy));

    // A closed square: the closing edge (left side) is drawn only with loop.
    corner->enabled = false;
    LineRenderer* square = makeLine({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    square->setWidth(0.1f, 0.1f);
    EXPECT_FALSE(lit(renderFrame(), 50, 100));
    square->loop = true;
    Image closed = renderFrame();
    EXPECT_TRUE(lit(closed, 50, 100));
    EXPECT_FALSE(lit(closed, 100, 100)); // an outline, not a fill
}

float distanceToPolyline(const std::vector<Vec3>& points, Vec2 p) {
    float best = INFINITY;
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 a{points[i - 1].x, points[i - 1].y}, b{points[i].x, points[i].y};
        Vec2 e = b - a;
        float t = std::clamp((p - a).dot(e) / e.dot(e), 0.0f, 1.0f);
        best = std::min(best, (p - (a + e * t)).magnitude());
    }
    return best;
}

// Lines through many corners, turning both ways by small and large angles: no pixel well inside
// the band is left out (a corner's fan and the segments beside it meet at shared corners, not
// in the middle of an edge, which the rasteriser snaps apart into dots of background).
TEST_F(LineRendering, NoHolesAtCorners) {
    open(400, 400);
    makeCamera(2); // 100 px per unit
    const std::vector<std::vector<Vec3>> lines = {{{-1.9f, 1.7f},
                                                   {-1.1f, 1.66f},
                                                   {-0.3f, 1.71f},
                                                   {0.4f, 1.52f},
                                                   {1.2f, 1.55f},
                                                   {1.9f, 1.31f}},
                                                  {{-1.9f, 0.9f},
                                                   {-1.23f, 0.41f},
                                                   {-0.57f, 0.83f},
                                                   {0.21f, 0.37f},
                                                   {0.93f, 0.91f},
                                                   {1.87f, 0.44f}},
                                                  {{-1.83f, -0.25f},
                                                   {-0.61f, -0.13f},
                                                   {-0.43f, -0.97f},
                                                   {0.72f, -0.61f},
                                                   {0.77f, -0.2f},
                                                   {1.9f, -0.31f}},
                                                  {{-1.9f, -1.43f},
                                                   {-1.3f, -1.2f},
                                                   {-0.7f, -1.43f},
                                                   {-0.1f, -1.21f},
                                                   {0.5f, -1.44f},
                                                   {1.1f, -1.19f},
                                                   {1.9f, -1.5f}}};
    const float width = 0.12f;
    for (const auto& points : lines) {
        LineRenderer* line = makeLine(points);
        line->setWidth(width, width);
        line->numCornerVertices = 3;
    }
    Image f = renderFrame();
    int inside = 0, holes = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 25; x < 375; ++x) { // clear of the ends, which are square here
            Vec2 p{(float(x) + 0.5f - 200) / 100, (200 - float(y) - 0.5f) / 100};
            float d = 1e9f;
            for (const auto& points : lines)
                d = std::min(d, distanceToPolyline(points, p));
            if (d > width / 2 - 0.02f)
                continue;
            ++inside;
            if (!lit(f, x, y) && holes++ < 5)
                ADD_FAILURE() << "hole at " << x << "," << y;
        }
    EXPECT_GT(inside, 5000);
    EXPECT_EQ(holes, 0);
}

TEST_F(LineRendering, LocalPointsMoveWithTheObject) {
    open(200, 200);
    makeCamera(1);
    LineRenderer* line = makeLine({{-0.2f, 0}, {0.2f, 0}});
    line->useWorldSpace = false;
    line->setWidth(0.1f, 0.1f);
    line->transform().setPosition({0, 0.5f, 0});
    Image f = renderFrame();
    EXPECT_TRUE(lit(f, 100, 50));
    EXPECT_FALSE(lit(f, 100, 100));
    line->useWorldSpace = true;
    Image g = renderFrame();
    EXPECT_TRUE(lit(g, 100, 100));
    EXPECT_FALSE(lit(g, 100, 50));
}

} // namespace
