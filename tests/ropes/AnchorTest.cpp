// Rope anchors: anchors that take no ropes, the partner lists, the speed cap while a rope pulls,
// the availability flash, and where a rope holds an anchor without a suction cup.

#include <gtest/gtest.h>

#include "RopeWorld.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"

using namespace ropes_test;
using engine::RigidbodyType2D;
using engine::Vec2;

namespace {
// These tests pin down how a single anchor behaves, mostly by setting its state directly and
// reading it back a few frames later. Every test builds its own world and lets two frames pass
// before acting, so the anchors have started up. Ropes are tied through the controller's direct
// call rather than drawn, which keeps pointer handling out of the results. The partner list, the
// rope list and the joint are then read from both ends, because tying and breaking have to keep
// the two anchors in step.
class Anchor : public RopeWorld {};
} // namespace

TEST_F(Anchor, AnchorForNoRopeIgnoresPressesAndHasNoCup) {
    makeWorld();
    controller();
    ClassRopeObject& a = anchor("Prefabs/Anchors/Peg", {1, 2});
    // Set before the first frame, so the anchor already carries the flag when it starts up.
    a.isNoForRope = true;
    anchor("Prefabs/Anchors/Peg", {2, 2});
    frames(2);
    press({1, 2});
    physicsSteps(3);
    EXPECT_TRUE(ropes().empty());
    EXPECT_FALSE(a.isSelected);
    EXPECT_FALSE(a.prisoska);
    // With no cup to hold on to, both positions fall back to the anchor's own place.
    EXPECT_EQ(a.getPosForRope(), Vec2(1, 2));
    EXPECT_EQ(a.getPosForDyrka(), Vec2(1, 2));
    a.setAvailableToBeSecond(true);
    EXPECT_FALSE(a.isAvailableToBeSecond);
}

// Two ropes between the same pair get separate joints, and each adds its own entry to the partner
// list. Breaking one must therefore remove a single entry (2 to 1) and leave the pair joined. If
// the repeated break removed another entry, the anchors would look untied while the second rope
// still held them.
TEST_F(Anchor, PartnerTiedTwiceIsListedTwice) {
    makeWorld();
    ClassControlRopes& control = controller();
    ClassRopeObject& a = anchor("Prefabs/Anchors/Peg", {-1, 0});
    ClassRopeObject& b = anchor("Prefabs/Anchors/Peg", {1, 0});
    frames(2);
    ClassRope* first = control.createRopeWithTwoObject(&a, &b, false);
    ClassRope* second = control.createRopeWithTwoObject(&a, &b, false);
    frames(1);
    EXPECT_NE(first->joint.get(), second->joint.get());
    EXPECT_EQ(a.arrObjectsJoinsWithMe.size(), 2u);
    EXPECT_EQ(b.arrRopes.size(), 2u);
    first->setBreak();
    EXPECT_EQ(a.arrObjectsJoinsWithMe.size(), 1u);
    EXPECT_TRUE(a.isJoinedWith(&b));
    EXPECT_TRUE(b.arrRopes.contains(second));
    EXPECT_TRUE(b.isHasRope);
    first->setBreak(); // a rope breaks once
    EXPECT_EQ(a.arrObjectsJoinsWithMe.size(), 1u);
}

// The velocity (6, 8) has magnitude 10. One frame with the pulling flag set brings it down to 4;
// without the flag it stays 10.
TEST_F(Anchor, SpeedIsCappedOnlyWhileARopePulls) {
    struct Case {
        bool pulled;
        float speedAfter;
    };
    const Case cases[] = {{true, 4}, {false, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pulled ? "pulled" : "free");
        makeWorld();
        ClassRopeObject& a = anchor({0, 0}, RigidbodyType2D::Dynamic);
        frames(2);
        a.isMoveByRope = c.pulled;
        auto* body = a.gameObject().getComponent<engine::Rigidbody2D>();
        body->setVelocity({6, 8});
        frames(1);
        EXPECT_NEAR(body->velocity().magnitude(), c.speedAfter, 1e-3f);
    }
}

// A repeated offer must leave the running fade alone: a restart would drop the alpha below the
// value read before it. Withdrawing works at once, with no frame in between, and puts the colour
// back to white.
TEST_F(Anchor, OfferingTwiceDoesNotRestartTheFlash) {
    makeWorld();
    ClassRopeObject& a = anchor("Prefabs/Anchors/Peg", {0, 0});
    frames(2);
    auto* flash = a.gameObject().findChild("flash");
    auto* sprite = flash->getComponent<engine::SpriteRenderer>();
    a.setAvailableToBeSecond(true);
    frames(3);
    EXPECT_TRUE(flash->activeSelf());
    float before = sprite->color.a;
    a.setAvailableToBeSecond(true);
    frames(1);
    EXPECT_GT(sprite->color.a, before); // still rising, not back at the start
    a.setAvailableToBeSecond(false);
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_EQ(sprite->color, engine::Color::white());
}

TEST_F(Anchor, RopeHoldsACuplessAnchorAtItsOwnOrigin) {
    // Without a suction cup the joint must hold the anchor's own centre, wherever it stands.
    makeWorld();
    ClassControlRopes& control = controller();
    ClassRopeObject& peg = anchor("Prefabs/Anchors/Peg", {3, 1});
    ClassRopeObject& weight = anchor({3, -1}, RigidbodyType2D::Dynamic, 1);
    // This flag is what leaves the weight without a cup; the controller's direct call still ties
    // it.
    weight.isNoForRope = true;
    frames(2);
    ClassRope* rope = control.createRopeWithTwoObject(&peg, &weight, false);
    ASSERT_TRUE(rope->joint);
    // The joint's anchor is in the body's local space. The weight stands away from the world
    // origin, so a world position stored here by mistake would read (3, -1) instead of (0, 0).
    EXPECT_EQ(rope->joint->connectedAnchor(), Vec2(0, 0));
    physicsSteps(50);
    Vec2 p = weight.transform().position();
    EXPECT_NEAR(p.x, 3, 0.01f);
    EXPECT_NEAR(p.y, -1, 0.02f);
}
