// Scenery pieces stand somewhere else on each level, always the same place on the same level,
// inside the span their prefab gives.

#include <gtest/gtest.h>

#include <set>

#include "level/SceneryPlacement.h"

namespace {

TEST(SceneryPlacement, EachLevelHasItsOwnPlaceInsideTheSpanAndKeepsIt) {
    std::set<int> places;
    int mirrored = 0;
    for (int level = 1; level <= 79; ++level) {
        const float f = SceneryPlacement::spanFraction(level, "snowman");
        ASSERT_GE(f, 0.0f) << level;
        ASSERT_LE(f, 1.0f) << level;
        EXPECT_EQ(f, SceneryPlacement::spanFraction(level, "snowman")) << "the same every time";
        places.insert(static_cast<int>(f * 10)); // tenths of the span
        mirrored += SceneryPlacement::mirroredOn(level, "snowman");
    }
    EXPECT_GE(places.size(), 8u) << "spread over the span, not bunched";
    EXPECT_GT(mirrored, 15);
    EXPECT_LT(mirrored, 64);
    // Two pieces of one level do not move together.
    int together = 0;
    for (int level = 1; level <= 79; ++level)
        together += std::abs(SceneryPlacement::spanFraction(level, "tree") -
                             SceneryPlacement::spanFraction(level, "bush")) < 0.05f;
    EXPECT_LT(together, 20);
}

} // namespace
