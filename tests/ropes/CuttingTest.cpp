// The rope controller's reach circle and swipe cutting with its trail.

#include <gtest/gtest.h>

#include <string>

#include "RopeWorld.h"
#include "level/ClassLevelController.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassCutLine.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"

using namespace ropes_test;
using engine::Vec2;

namespace {

class Cutting : public RopeWorld {
protected:
    // A rope made at once between fixed pegs at (-2, 0) and (2, 0), in level `level`.
    ClassRope& ropeAcross(int level) {
        makeWorld();
        ClassLevelController::NumLevel = level;
        ClassControlRopes& control = controller();
        left = &anchor("Prefabs/Anchors/Peg", {-2, 0});
        right = &anchor("Prefabs/Anchors/Peg", {2, 0});
        frames(2);
        ClassRope* rope = control.createRopeWithTwoObject(left, right, false);
        frames(1);
        return *rope;
    }
    // Presses at `from`, moves to `to` in a few frames, releases there.
    void swipe(Vec2 from, Vec2 to) {
        press(from);
        for (int i = 1; i <= 4; ++i)
            moveTo(from + (to - from) * (i / 4.0f));
        release(to);
        frames(2);
    }
    int trailPieces() const {
        int n = 0;
        for (auto& o : world->objects())
            if (o->activeInHierarchy() && o->getComponent<ClassCutLine>())
                ++n;
        return n;
    }
    ClassRopeObject* left = nullptr;
    ClassRopeObject* right = nullptr;
};

} // namespace

TEST_F(Cutting, ReachCircleOffersAnchorsStrictlyWithinItsRadius) {
    makeWorld();
    controller();
    anchor("Prefabs/Anchors/Peg", {0, 0});
    ClassRopeObject& inside = anchor("Prefabs/Anchors/Peg", {3.59f, 0});
    ClassRopeObject& onRim = anchor("Prefabs/Anchors/Peg", {0, -3.6f});
    ClassRopeObject& outside = anchor("Prefabs/Anchors/Peg", {-3.7f, 0});
    frames(2);
    press({0, 0});
    physicsSteps(2);
    struct Case {
        const char* name;
        ClassRopeObject* anchor;
        bool offered;
    };
    const Case cases[] = {
        {"3.59", &inside, true}, {"3.6", &onRim, false}, {"3.7", &outside, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.anchor->isAvailableToBeSecond, c.offered);
        EXPECT_EQ(c.anchor->gameObject().findChild("flash")->activeSelf(), c.offered);
    }
    // Ending the drawing withdraws every offer.
    release({0, 2});
    physicsSteps(2);
    for (const Case& c : cases)
        EXPECT_FALSE(c.anchor->isAvailableToBeSecond) << c.name;
}

TEST_F(Cutting, SwipeCutsFromLevel17ByCrossingOrPassingClose) {
    struct Case {
        int level;
        Vec2 from, to;
        bool cut;
    };
    const Case cases[] = {
        {16, {0, 1}, {0, -1}, false},          // crossing, but no cutting before level 17
        {17, {0, 1}, {0, -1}, true},           // crossing
        {17, {0.5f, 1}, {0.5f, 0.1f}, true},   // ends 0.1 from the rope
        {17, {0.5f, 1}, {0.5f, 0.15f}, false}, // ends 0.15 from it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " to y " + std::to_string(c.to.y));
        ClassRope& rope = ropeAcross(c.level);
        engine::Ref<ClassRope> alive = &rope;
        swipe(c.from, c.to);
        EXPECT_EQ(!alive, c.cut);
        EXPECT_EQ(left->isJoinedWith(right), !c.cut);
        EXPECT_EQ(left->isHasRope, !c.cut);
        EXPECT_EQ(soundCount("Sounds/Level/Rope/ropeCut"), c.cut ? 1 : 0);
    }
}

TEST_F(Cutting, SwipeStartingOnAnAnchorCutsNothing) {
    struct Case {
        const char* name;
        Vec2 from;
        bool cut;
    };
    // A third peg sits at (0, 1.5); both swipes cross the rope on their way to (0, -1.5).
    const Case cases[] = {{"from the peg", {0, 1.5f}, false},
                          {"from empty space", {0.6f, 1.5f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassRope& rope = ropeAcross(17);
        anchor("Prefabs/Anchors/Peg", {0, 1.5f});
        frames(2);
        engine::Ref<ClassRope> alive = &rope;
        swipe(c.from, {c.from.x, -1.5f});
        EXPECT_EQ(!alive, c.cut);
    }
}

TEST_F(Cutting, TrailFollowsTheSwipeWithOneBladeTip) {
    ropeAcross(17);
    press({-1, 2});
    moveTo({-0.99f, 2}); // 0.01: no piece
    EXPECT_EQ(trailPieces(), 0);
    moveTo({-0.5f, 2});
    moveTo({0, 2});
    EXPECT_EQ(trailPieces(), 2);
    // Only the newest piece keeps its blade tip.
    int tips = 0;
    for (auto& o : world->objects())
        if (o->name() == "point" && o->activeInHierarchy() && o->parent() &&
            o->parent()->getComponent<ClassCutLine>())
            ++tips;
    EXPECT_EQ(tips, 1);
    ASSERT_TRUE(ClassCutLine::lastPoint);
    Vec2 tip = ClassCutLine::lastPoint->transform().position();
    // The stroke runs 8 % past the segment from (-0.5, 2) to (0, 2).
    EXPECT_NEAR(tip.x, -0.5f + 0.5f * 1.08f, 1e-3f);
    EXPECT_NEAR(tip.y, 2, 1e-3f);
    // Strokes thin out and vanish after 17 frames.
    release({0, 2});
    frames(18);
    EXPECT_EQ(trailPieces(), 0);
}
