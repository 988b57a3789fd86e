// Point-by-point rock outline edits keep the outline closed, and bad outlines are flagged.

#include <gtest/gtest.h>

#include "editor/Outline.h"

namespace o = editor::outline;

namespace {

o::Points square() {
    return o::closed({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
}

TEST(Outline, EditsKeepTheOutlineClosed) {
    o::Points p = square();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(o::cornerCount(p), 4);

    o::moveCorner(p, 0, {-1, -1}); // the closing point follows the first corner
    EXPECT_EQ(p.back().x, -1);
    EXPECT_TRUE(o::isClosed(p));

    o::insertAfter(p, 3, {-0.5f, 1}); // on the closing edge
    EXPECT_EQ(o::cornerCount(p), 5);
    EXPECT_EQ(p[4].x, -0.5f);
    EXPECT_TRUE(o::isClosed(p));
    EXPECT_TRUE(o::check(p).ok());

    EXPECT_TRUE(o::deleteCorner(p, 0)); // re-closes on the next corner
    EXPECT_EQ(o::cornerCount(p), 4);
    EXPECT_TRUE(o::isClosed(p));
    EXPECT_EQ(p.front().x, 2);
    EXPECT_EQ(p.back().x, 2);

    EXPECT_TRUE(o::deleteCorner(p, 1));
    EXPECT_FALSE(o::deleteCorner(p, 0)) << "a rock keeps three corners";
    EXPECT_EQ(o::cornerCount(p), 3);
}

TEST(Outline, FlagsBadOutlines) {
    struct Case {
        const char* what;
        o::Points points;
        bool ok;
    };
    const Case cases[] = {
        {"a square", square(), true},
        {"a bow tie: its edges cross", o::closed({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), false},
        {"two corners", o::closed({{0, 0}, {2, 0}}), false},
        {"no area", o::closed({{0, 0}, {1, 0}, {2, 0}}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(o::check(c.points).ok(), c.ok) << c.what;
    // A corner dragged across the outline makes it cross itself.
    o::Points p = square();
    o::moveCorner(p, 1, {-1, 1});
    EXPECT_FALSE(o::check(p).ok());
}

TEST(Outline, FindsCornersAndEdgesNearThePointer) {
    const o::Points p = square();
    EXPECT_EQ(o::cornerNear(p, {2.05f, 1.95f}, 0.1f), 2);
    EXPECT_FALSE(o::cornerNear(p, {1, 1}, 0.1f));
    EXPECT_EQ(o::edgeNear(p, {1, -0.05f}, 0.1f), 0);
    EXPECT_EQ(o::edgeNear(p, {-0.05f, 1}, 0.1f), 3); // the closing edge
    EXPECT_FALSE(o::edgeNear(p, {1, 1}, 0.1f));
}

} // namespace
