// The level checker's verdict on rock outlines as designers draw them.

#include <gtest/gtest.h>

#include "level/RockOutlineCheck.h"

namespace {

using engine::Vec2;

// Runs RockOutlineCheck::Check on small hand-made outlines and compares its report with the
// expected verdict, messages and measurements. The messages are matched by a piece of their text,
// searched in all lines of a list, so their full wording and order may change. An empty word is
// found in any line, but not in an empty list.
bool mentions(const std::vector<std::string>& lines, const std::string& word) {
    for (const auto& l : lines)
        if (l.find(word) != std::string::npos)
            return true;
    return false;
}

TEST(RockOutlineCheckTest, GoodOutlinesPassAndBadOnesSayWhy) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        bool ok;
        const char* says; // a word of the first error, or of a warning for good outlines
    };
    // The numbers decide the verdicts. The nearly closed outline ends about 0.05 from its start,
    // the bow tie's edges cross at (1, 1), and the touching figure's corner (2, 0) lies on its own
    // bottom edge.
    const std::vector<Case> cases = {
        {"closed convex", {{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}}, true, ""},
        {"closed concave, clockwise",
         {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}, {0, 0}},
         true,
         ""},
        {"collinear corners", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, true, ""},
        {"a repeated point", {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 0}}, true, "repeats"},
        {"open", {{0, 0}, {4, 0}, {4, 2}, {0, 2}}, false, "open"},
        {"nearly closed", {{0, 0}, {4, 0}, {4, 2}, {0, 2}, {0.05f, 0.02f}}, false, "nearly"},
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}}, false, "edges 0-1 and 2-3 cross"},
        {"figure touching itself",
         {{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}, {0, 0}},
         false,
         "self-intersecting"},
        {"two points", {{0, 0}, {1, 0}, {0, 0}}, false, "corners"},
        {"flat", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 0}}, false, ""},
        {"empty", {}, false, "corners"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RockOutlineReport r = RockOutlineCheck::Check(c.points);
        EXPECT_EQ(r.ok(), c.ok);
        if (!c.ok) {
            // Stops here if there is no error, because front() below needs one. For the flat
            // outline, whose word is empty, this is the real check: any error will do.
            ASSERT_FALSE(r.errors.empty());
            EXPECT_TRUE(mentions(r.errors, c.says)) << r.errors.front();
        } else if (*c.says) {
            EXPECT_TRUE(mentions(r.warnings, c.says));
        } else {
            // A good outline with no word must give no warnings at all.
            EXPECT_TRUE(r.warnings.empty());
        }
    }
}

// The closing point counts in points but not in corners, hence 5 and 4. The area is 2 x 1 = 2 and
// stays positive for a clockwise outline. Four corners give 4 - 2 = 2 triangles.
TEST(RockOutlineCheckTest, ReportsTheShapeOfAGoodOutline) {
    RockOutlineReport cw = RockOutlineCheck::Check({{0, 0}, {0, 1}, {2, 1}, {2, 0}, {0, 0}});
    EXPECT_TRUE(cw.ok());
    EXPECT_TRUE(cw.closed);
    EXPECT_EQ(cw.points, 5);
    EXPECT_EQ(cw.corners, 4);
    EXPECT_FLOAT_EQ(cw.area, 2);
    EXPECT_FALSE(cw.counterClockwise);
    EXPECT_EQ(cw.triangles, 2);
}

// The same points fail with default options in the table above. The gap is the distance from the
// last point (0, 2) to the first (0, 0).
TEST(RockOutlineCheckTest, AnOpenOutlineIsOnlyAWarningWhereItNeedNotClose) {
    RockOutlineCheck::Options polygon;
    polygon.mustBeClosed = false;
    RockOutlineReport r = RockOutlineCheck::Check({{0, 0}, {4, 0}, {4, 2}, {0, 2}}, polygon);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(mentions(r.warnings, "open"));
    EXPECT_FLOAT_EQ(r.closingGap, 2);
}

} // namespace
