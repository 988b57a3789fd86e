// A rock becomes a fill triangulated from its outline, an outline line and its collider.

#include <algorithm>
#include <cmath>

#include "BackgroundWorld.h"
#include "core/ClassMyObject.h"
#include "engine/geometry/Triangulate.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "level/ClassRockLine.h"
#include "level/TestMesh.h"

namespace backgrounds_test {
namespace {

using engine::Vec2;

// Checks what a rock builds from its outline: the fill's triangles and texture coordinates, the
// line's points in world space, and the line object itself. The fill is judged by geometry, with
// the even-odd test and summed areas, so no fixed triangle list is needed. Rocks are changed
// between addRock and the first frame, because building happens in that frame. The last test
// follows the static TestMesh::isStart, which all rocks share and which decides whether a new rock
// still builds.
std::vector<Vec2> reversed(std::vector<Vec2> p) {
    std::reverse(p.begin(), p.end());
    return p;
}

// Even-odd point-in-polygon.
bool inside(Vec2 q, const std::vector<Vec2>& poly) {
    // A ray runs from q to the right, and each edge it crosses flips the answer. j trails i by
    // one, so the first pass takes the edge from the last point back to the first, and open and
    // closed outlines work alike.
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[i], b = poly[j];
        // Comparing with > on both ends counts a corner shared by two edges once. It also skips
        // horizontal and zero-length edges, so the division never sees b.y == a.y. For q = (0,
        // -0.25) in the slab, the side at x = 2 flips the answer and the one at x = -2 does not,
        // which gives true.
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

class RockMeshTest : public BackgroundWorld {};

// Accepts any triangulation whose triangles have area, are centred inside the outline and add up
// to its area. A gap lowers the sum and an overlap raises it. Reversing the points changes the
// sign of signedArea, hence the fabs around it.
TEST_F(RockMeshTest, TrianglesCoverExactlyTheOutlineInBothWindings) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
    };
    const std::vector<Case> cases = {
        {"convex slab", {{-2, -0.5f}, {2, -0.5f}, {2, 0}, {-2, 0}}},
        {"convex closed by a repeated point",
         {{0, 0}, {3, 0}, {3.5f, 1.5f}, {1.5f, 2.5f}, {-0.5f, 1.5f}, {0, 0}}},
        {"concave hill with collinear points",
         {{-4, -2},
          {-2, -2},
          {0, -2},
          {4, -2},
          {4, 1},
          {2, -0.5f},
          {0, 1.5f},
          {-2, -0.5f},
          {-4, 1}}},
        {"overhanging cliff",
         {{0, 0}, {3, 0}, {3, 4}, {-1, 4}, {-1, 3}, {2, 3}, {2, 2}, {0.5f, 1.5f}, {1, 1}, {0, 0}}},
    };
    for (const Case& c : cases)
        for (bool flip : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (flip ? ", clockwise" : ", as drawn"));
            makeWorld({.physics = true});
            std::vector<Vec2> outline = flip ? reversed(c.outline) : c.outline;
            TestMesh& rock = addRock("rock", outline);
            // Moving the rock shows that the vertices stay in its own space: they must still equal
            // the outline, not the outline shifted by (5, -3).
            rock.transform().setPosition({5, -3, 0});
            frames(1);

            auto* mesh = rock.gameObject().getComponent<engine::MeshRenderer>();
            ASSERT_NE(mesh, nullptr);
            EXPECT_EQ(mesh->vertices, outline);
            ASSERT_EQ(mesh->triangles.size() % 3, 0u);
            ASSERT_FALSE(mesh->triangles.empty());
            double covered = 0;
            for (size_t t = 0; t < mesh->triangles.size(); t += 3) {
                Vec2 a = mesh->vertices[mesh->triangles[t]],
                     b = mesh->vertices[mesh->triangles[t + 1]],
                     d = mesh->vertices[mesh->triangles[t + 2]];
                float area = std::fabs(engine::signedArea({a, b, d}));
                EXPECT_GT(area, 0) << "degenerate triangle " << t / 3;
                // Catches triangles that bridge a hollow. In the hill, (4, 1), (2, -0.5), (0, 1.5)
                // would have its centre at about (2, 0.67), above the valley floor at y = -0.5,
                // and so outside.
                EXPECT_TRUE(inside((a + b + d) / 3, outline)) << "triangle " << t / 3 << " outside";
                covered += area;
            }
            EXPECT_NEAR(covered, std::fabs(engine::signedArea(outline)), 1e-4);
            // The texture repeats every 1/0.3 world units of the rock's own space.
            ASSERT_EQ(mesh->uv.size(), outline.size());
            for (size_t i = 0; i < outline.size(); ++i) {
                EXPECT_NEAR(mesh->uv[i].x, outline[i].x * 0.3f, 1e-6);
                EXPECT_NEAR(mesh->uv[i].y, outline[i].y * 0.3f, 1e-6);
            }
            EXPECT_EQ(mesh->sortingLayer, "rock");
        }
}

// The line's points are in world space, unlike the fill's vertices, so they must follow the rock's
// position, rotation and scale.
TEST_F(RockMeshTest, TheLineRunsOnTheFillsEdgeEvenWhenTheRockIsTurnedAndScaled) {
    const std::vector<Vec2> outline = {{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}};
    struct Case {
        float rotation;
        engine::Vec3 scale;
    };
    // Only the last case joins a turn with unequal scales, so it alone tells scaling before
    // rotating from the reverse order.
    const Case cases[] = {{0, {1, 1, 1}}, {30, {1, 1, 1}}, {0, {2, 1.5f, 1}}, {-45, {0.5f, 3, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("rotation " + std::to_string(c.rotation));
        makeWorld({.physics = true});
        TestMesh& rock = addRock("rock", outline);
        rock.lineDelta = {0.05f, -0.1f, 0};
        rock.transform().setPosition({1, 2, 0});
        rock.transform().setRotation(c.rotation);
        rock.transform().setLocalScale(c.scale);
        frames(1);

        ASSERT_TRUE(rock.lr);
        const auto& points = rock.lr->points;
        // The repeated closing point is kept as well, so five outline points give five line
        // points.
        ASSERT_EQ(points.size(), outline.size()) << "open line: one point per outline point";
        float rad = c.rotation * engine::kDeg2Rad;
        for (size_t i = 0; i < outline.size(); ++i) {
            // Scale comes first, then rotation, then position. lineDelta is added last and is
            // neither turned nor scaled. With scale (2, 1.5) and no rotation, the corner (2, 1)
            // becomes (4, 1.5) and ends at (5.05, 3.4).
            Vec2 s{outline[i].x * c.scale.x, outline[i].y * c.scale.y};
            Vec2 expected{1 + s.x * std::cos(rad) - s.y * std::sin(rad) + 0.05f,
                          2 + s.x * std::sin(rad) + s.y * std::cos(rad) - 0.1f};
            EXPECT_NEAR(points[i].x, expected.x, 1e-4) << "point " << i;
            EXPECT_NEAR(points[i].y, expected.y, 1e-4) << "point " << i;
        }
    }
}

// The rock finds its line by name, its own name plus "_line". If there is none it makes one with
// the default look and a ClassRockLine. One that is already there gets only the width and the
// points.
TEST_F(RockMeshTest, ARockMakesItsLineOrOnlySetsTheWidthOfADesignedOne) {
    const std::vector<Vec2> outline = {{0, 0}, {2, 0}, {1, 1}, {0, 0}};
    {
        SCOPED_TRACE("no line in the scene");
        makeWorld({.physics = true});
        TestMesh& rock = addRock("hill", outline);
        rock.width_Line = 0.15f;
        frames(1);
        engine::GameObject* line = world->find("hill_line");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(rock.myLine.get(), line);
        auto* lr = line->getComponent<engine::LineRenderer>();
        ASSERT_NE(lr, nullptr);
        EXPECT_EQ(lr->startColor, (engine::Color{0.2f, 0.4f, 0.4f, 0.9f}));
        EXPECT_EQ(lr->endColor, (engine::Color{0.2f, 0.4f, 0.4f, 0.9f}));
        EXPECT_FLOAT_EQ(lr->startWidth, 0.15f);
        EXPECT_FLOAT_EQ(lr->endWidth, 0.15f);
        EXPECT_EQ(lr->sortingLayer, "lineRock");
        EXPECT_EQ(lr->points.size(), outline.size());
        EXPECT_NE(line->getComponent<ClassRockLine>(), nullptr);
    }
    {
        SCOPED_TRACE("a designed line");
        makeWorld({.physics = true});
        engine::GameObject* designed = world->createObject("hill_line");
        auto* lr = designed->addComponent<engine::LineRenderer>();
        const engine::Color snow{0.95f, 0.97f, 1, 1};
        lr->setColors(snow, snow);
        // The two widths differ from each other and from 0.15, so the test sees that both ends are
        // overwritten.
        lr->setWidth(0.5f, 0.4f);
        lr->sortingLayer = "Foreground";
        TestMesh& rock = addRock("hill", outline);
        rock.width_Line = 0.15f;
        frames(1);

        size_t named = 0;
        // Objects waiting to be destroyed do not count. A total of 2 would mean that the rock made
        // its own line beside the designed one.
        for (auto& o : world->objects())
            named += o->name() == "hill_line" && !o->isDestroyPending();
        EXPECT_EQ(named, 1u);
        EXPECT_EQ(rock.myLine.get(), designed);
        EXPECT_FLOAT_EQ(lr->startWidth, 0.15f);
        EXPECT_FLOAT_EQ(lr->endWidth, 0.15f);
        EXPECT_EQ(lr->startColor, snow);
        EXPECT_EQ(lr->sortingLayer, "Foreground");
        EXPECT_EQ(lr->points.size(), outline.size());
        EXPECT_EQ(designed->getComponent<ClassRockLine>(), nullptr);
    }
}

// Rocks added before the first frame all build in it. Once isStart is set, a new rock gets no
// fill, no line and no place in ArrMyObject, until the old rocks are destroyed and the flag falls
// again.
TEST_F(RockMeshTest, RocksBuildInTheFirstFrameOnlyUntilTheSceneItWasSetInEnds) {
    const std::vector<Vec2> outline = {{0, 0}, {2, 0}, {1, 1}, {0, 0}};
    makeWorld({.physics = true});
    TestMesh& first = addRock("a", outline);
    TestMesh& second = addRock("b", outline);
    frames(1);
    EXPECT_NE(first.gameObject().getComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_NE(second.gameObject().getComponent<engine::MeshRenderer>(), nullptr);
    physicsSteps(1);
    frames(1);
    ASSERT_TRUE(TestMesh::isStart);

    TestMesh& late = addRock("late", outline);
    // Two frames give the late rock more time than the first ones needed, so a missing fill is not
    // just a delay.
    frames(2);
    EXPECT_EQ(late.gameObject().getComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(world->find("late_line"), nullptr);
    EXPECT_FALSE(ClassMyObject::ArrMyObject.contains(&late));
    EXPECT_NE(late.gameObject().getComponent<engine::EdgeCollider2D>(), nullptr);

    // The scene ends: its rocks go and the next scene's rocks build again.
    world->destroy(&first.gameObject());
    world->destroy(&second.gameObject());
    world->destroy(&late.gameObject());
    // The destroyed rocks go during this frame. The flag is static and not tied to one rock, so if
    // it stayed set, the next scene's rocks would remain without fill and line.
    frames(1);
    EXPECT_FALSE(TestMesh::isStart);
    TestMesh& next = addRock("next", outline);
    frames(1);
    EXPECT_NE(next.gameObject().getComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_NE(world->find("next_line"), nullptr);
}

} // namespace
} // namespace backgrounds_test
