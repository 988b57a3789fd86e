// Splitting outlines into the convex pieces Box2D accepts.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/geometry/Triangulate.h"
#include "engine/physics/ConvexDecomposition.h"

namespace {

using engine::Vec2;

TEST(ConvexDecompositionTest, PiecesAreConvexSmallAndCoverTheOutline) {
    std::vector<Vec2> star;
    // Radii 3 and 1 alternate at steps of 36 degrees, so the five inner points are reflex corners:
    // an inner point would have to lie beyond 3 * cos 36, about 2.43, to be convex.
    for (int i = 0; i < 10; ++i) {
        float a = static_cast<float>(i) * engine::kPi / 5, r = i % 2 ? 1.0f : 3.0f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    std::vector<Vec2> comb{{0, 0}, {9, 0}, {9, 3}};
    // Walks the top edge from right to left at x = 8, 6, 4 and 2, cutting a notch one wide and two
    // deep each time, so the area left is 27 - 4 * 2 = 19.
    for (int x = 8; x >= 1; x -= 2)
        comb.insert(comb.end(),
                    {{float(x), 3}, {float(x), 1}, {float(x - 1), 1}, {float(x - 1), 3}});
    comb.push_back({0, 3});
    std::vector<Vec2> decagon;
    // Convex already, but ten corners exceed the limit of 8 passed below, so it still has to be
    // split.
    for (int i = 0; i < 10; ++i)
        decagon.push_back({std::cos(i * engine::kPi / 5), std::sin(i * engine::kPi / 5)});
    struct Case {
        const char* what;
        std::vector<Vec2> outline;
    } cases[] = {{"L, clockwise", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}}},
                 {"star", star},
                 {"comb", comb},
                 {"convex decagon", decagon}};
    for (const Case& c : cases) {
        auto pieces = engine::convexDecomposition(c.outline, 8);
        ASSERT_FALSE(pieces.empty()) << c.what;
        float area = 0;
        for (const auto& piece : pieces) {
            ASSERT_GE(piece.size(), 3u) << c.what;
            EXPECT_LE(piece.size(), 8u) << c.what;
            for (size_t i = 0, n = piece.size(); i < n; ++i) {
                Vec2 a = piece[i], b = piece[(i + 1) % n], d = piece[(i + 2) % n];
                // A left turn from edge to edge gives a positive cross product, so this demands
                // counter-clockwise pieces as well as convex ones. The small negative allowance
                // admits straight corners with rounding.
                EXPECT_GE((b - a).cross(d - b), -1e-5f) << c.what << ": a reflex corner";
            }
            // Added with its sign, so a piece wound the wrong way lowers the sum and fails the
            // check on the total. Only the outline needs fabs, because the L is given clockwise.
            area += engine::signedArea(piece);
        }
        EXPECT_NEAR(area, std::fabs(engine::signedArea(c.outline)), 1e-4f) << c.what;
    }
}

TEST(ConvexDecompositionTest, SmallConvexOutlineStaysWhole) {
    auto pieces = engine::convexDecomposition({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 8);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].size(), 4u);
}

TEST(ConvexDecompositionTest, BadOutlines) {
    EXPECT_TRUE(engine::convexDecomposition({{0, 0}, {1, 1}}, 8).empty());
    EXPECT_TRUE(engine::convexDecomposition({{0, 0}, {1, 0}, {2, 0}}, 8).empty());
    // A bow tie is not simple: its hull stands in.
    auto pieces = engine::convexDecomposition({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8);
    ASSERT_EQ(pieces.size(), 1u);
    // The hull is the 2 by 2 square, area 4. The bow tie's own signed area is 0, its two halves
    // cancelling.
    EXPECT_NEAR(engine::signedArea(pieces[0]), 4, 1e-5f);
}

} // namespace
