// Changed boxes become a few disjoint rectangles: overlapping ones join (also through a chain),
// too many join where the fewest pixels are wasted, and a rectangle grows to hold a box it
// touches.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DamageRects.h"

namespace {

using engine::DamageRects;

bool disjoint(const std::vector<SDL_Rect>& rects) {
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            if (engine::rectsOverlap(rects[i], rects[j]))
                return false;
    return true;
}

TEST(DamageRects, MergesIntoFewDisjointRectangles) {
    struct Case {
        const char* what;
        std::vector<SDL_Rect> boxes;
        size_t maxRects;
        size_t rects;
        long long area;
    };
    const Case cases[] = {
        {"apart stay apart", {{0, 0, 10, 10}, {50, 50, 10, 10}}, 8, 2, 200},
        {"overlapping join", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 8, 1, 225},
        {"a chain joins", {{0, 0, 10, 10}, {30, 0, 10, 10}, {8, 0, 24, 4}}, 8, 1, 400},
        {"touching edges stay apart", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 8, 2, 200},
        {"empty boxes are ignored", {{0, 0, 0, 10}, {3, 3, -1, 5}}, 8, 0, 0},
        // Three apart, room for two: the two close ones join (20 wasted), not a far one.
        {"too many join the closest",
         {{0, 0, 10, 10}, {12, 0, 10, 10}, {100, 100, 10, 10}},
         2,
         2,
         320},
        {"one rectangle at most", {{0, 0, 10, 10}, {90, 90, 10, 10}}, 1, 1, 10000},
    };
    for (const Case& c : cases) {
        DamageRects d;
        for (const SDL_Rect& b : c.boxes)
            d.add(b);
        d.merge(c.maxRects);
        EXPECT_EQ(d.rects().size(), c.rects) << c.what;
        EXPECT_EQ(d.area(), c.area) << c.what;
        EXPECT_TRUE(disjoint(d.rects())) << c.what;
    }
}

TEST(DamageRects, GrowsToHoldWhatItTouches) {
    DamageRects d;
    d.add({10, 10, 10, 10});
    d.add({60, 60, 5, 5});
    d.merge(8);
    EXPECT_FALSE(d.growToHold({30, 30, 5, 5})) << "a box apart changes nothing";
    EXPECT_FALSE(d.growToHold({12, 12, 4, 4})) << "a box inside changes nothing";
    EXPECT_TRUE(d.growToHold({15, 15, 50, 50}));
    d.merge(8); // the grown one now reaches the other
    ASSERT_EQ(d.rects().size(), 1u);
    SDL_Rect r = d.rects()[0];
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 10);
    EXPECT_EQ(r.x + r.w, 65);
    EXPECT_EQ(r.y + r.h, 65);
}

} // namespace
