// The pulling phase of a second rope tied to a piggy that a first rope still holds: the pull
// ends at half the distance when the piggy can swing that close, and otherwise gives up where
// the ends stop closing, so the second rope keeps the length reached once the first is cut.

#include <gtest/gtest.h>

#include "RopeWorld.h"
#include "engine/physics/DistanceJoint2D.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"

using namespace ropes_test;
using engine::Vec2;

namespace {
class Pulling : public RopeWorld {};
} // namespace

TEST_F(Pulling, SecondRopeOnAHeldPiggyKeepsTheLengthReachedWhenTheFirstIsCut) {
    // Peg A holds the piggy 2.5 below it; peg B pulls it towards itself.
    struct Case {
        const char* name;
        Vec2 pegB;
        bool reachesHalf; // the piggy can swing to half the distance
        int minPulls;     // pulls before the joint, at least ..
        int maxPulls;     // .. and at most
    };
    const Case cases[] = {
        // Up and to the side: the piggy swings up to it.
        {"reachable", {2.5f, 2.0f}, true, 1, 40},
        // Level with the piggy, farther than rope A lets it go: the ends stop closing and the
        // pull gives up on the first step after the 21st that sees them part again.
        {"held to the side", {3.0f, 0.5f}, false, 22, 60},
        // Straight below: the pull only stretches rope A, the ends never move, so the pull
        // runs its 201 steps.
        {"held straight below", {0.0f, -2.0f}, false, 201, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeWorld();
        ClassControlRopes& control = controller();
        ClassRopeObject& pegA = anchor("Prefabs/Anchors/Peg", {0, 3});
        ClassRopeObject& pegB = anchor("Prefabs/Anchors/Peg", c.pegB);
        ClassRopeObject& piggy = anchor("Prefabs/Piggy", {0, 0.5f});
        frames(2);
        ClassRope* first = control.createRopeWithTwoObject(&piggy, &pegA, false);
        ASSERT_TRUE(first && first->joint);
        physicsSteps(60);

        ClassRope* second = control.createRopeWithTwoObject(&pegB, &piggy, true);
        ASSERT_TRUE(second);
        const float half = second->halfDistToSecondObj;
        int steps = 0;
        while (!second->joint && steps < 260) {
            physicsSteps(1);
            ++steps;
        }
        ASSERT_TRUE(second->joint);
        const int pulls = steps + 1; // the first pull runs at once
        EXPECT_GE(pulls, c.minPulls);
        EXPECT_LE(pulls, c.maxPulls);
        const float length = second->joint->distance();
        // The joint is made at the distance reached, never longer.
        EXPECT_NEAR(length, second->getDistToSecondObj(), 0.01f);
        if (c.reachesHalf) {
            EXPECT_LE(length, half + 1e-4f);
        } else {
            EXPECT_GT(length, half + 0.5f);
        }

        first->setBreak();
        physicsSteps(120);
        EXPECT_TRUE(ropes().size() == 1 && ropes()[0] == second);
        EXPECT_FALSE(piggy.isJoinedWith(&pegA));
        EXPECT_NEAR(Vec2::distance(pegB.getPosForRope(), piggy.getPosForRope()), length, 0.02f);
    }
}
