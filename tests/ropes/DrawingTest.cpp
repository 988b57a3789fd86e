// Drawing a rope with the pointer: the reach limit, the line test, and the pulling phase that
// ends with the joint.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "RopeWorld.h"
#include "core/ClassBaseGameObject.h"
#include "core/ClassSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"

using namespace ropes_test;
using engine::RigidbodyType2D;
using engine::Vec2;

namespace {

// These tests draw ropes with a simulated pointer: press an anchor, drag, and usually release,
// then compare the rope, its anchors and the events sent with worked-out values. The line test
// runs while dragging and decides where the loose end stops and which anchor, if any, becomes the
// candidate for the second end. Releasing on a candidate starts the pulling, which ends when the
// joint appears; releasing elsewhere cancels. Anchors and obstacles are set up before the first
// frames, and physics steps follow the pointer moves because offers and joints are settled there.
// This tolerance is for positions and lengths computed directly, not for those the solver reaches.
constexpr float kEps = 1e-4f;

class Drawing : public RopeWorld {
protected:
    // Expects exactly one rope in the world. The size check only records a failure and goes on, so
    // the checked at() guards the empty case. A test that has already tied another rope must take
    // the drawn one from the controller instead.
    ClassRope& drawnRope() {
        auto all = ropes();
        EXPECT_EQ(all.size(), 1u);
        return *all.at(0);
    }
};

} // namespace

// The reach is 3.6 units. For the pointer at (2, 5) the offset from the anchor is (6, 8), so the
// direction is (0.6, 0.8) and the end lies at (-4 + 2.16, -3 + 2.88) = (-1.84, -0.12), at an angle
// of atan2(8, 6) = 53.13 degrees.
TEST_F(Drawing, DrawnEndStaysWithinReachOnTheLineToThePointer) {
    struct Case {
        Vec2 pointer; // 10 units from the anchor at (-4, -3)
        Vec2 end;
        float angle;
    };
    const Case cases[] = {{{6, -3}, {-0.4f, -3}, 0}, {{2, 5}, {-1.84f, -0.12f}, 53.1301f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("pointer " + std::to_string(c.pointer.x) + "," + std::to_string(c.pointer.y));
        makeWorld();
        controller();
        anchor("Prefabs/Anchors/Peg", {-4, -3});
        frames(2);
        press({-4, -3});
        dragTo(c.pointer);
        ClassRope& rope = drawnRope();
        EXPECT_NEAR(rope.endLookingPosition.x, c.end.x, kEps);
        EXPECT_NEAR(rope.endLookingPosition.y, c.end.y, kEps);
        // The cup on the loose end has to sit where the rope ends, not under the pointer.
        Vec2 cup = rope.prisoska->transform().position();
        EXPECT_NEAR(cup.x, c.end.x, kEps);
        EXPECT_NEAR(cup.y, c.end.y, kEps);
        EXPECT_NEAR(rope.transform().rotation(), c.angle, 1e-3f);
        EXPECT_EQ(rope.arrLinks.size(), 12u); // 3.6 / 0.3
    }
}

// Each row changes one property of the same box. An end at -0.2 means the box stopped the line;
// 0.6 means it was ignored and only the reach limit applied (-3 + 3.6).
TEST_F(Drawing, LineTestStopsAtVisibleSolidsOnly) {
    // The anchor is at (-3, 0), the pointer at (3, 0): the end would reach (0.6, 0). The
    // obstacle is a 0.4 x 2 box at the origin, its near face at x = -0.2.
    struct Case {
        std::string name;
        std::function<void(engine::GameObject&, engine::BoxCollider2D&)> make;
        float endX;
    };
    // A plain collider without a game object component counts as solid, so only an explicit
    // invisible flag lets the line through. The suction cup is recognised by its object's name,
    // and the shard by its collider's static-only setting.
    const Case cases[] = {
        {"solid", [](engine::GameObject&, engine::BoxCollider2D&) {}, -0.2f},
        {"visible game object",
         [](engine::GameObject& o, engine::BoxCollider2D&) {
             o.addComponent<ClassBaseGameObject>();
         },
         -0.2f},
        {"invisible game object",
         [](engine::GameObject& o, engine::BoxCollider2D&) {
             o.addComponent<ClassBaseGameObject>()->isVisible = false;
         },
         0.6f},
        {"trigger", [](engine::GameObject&, engine::BoxCollider2D& c) { c.setTrigger(true); },
         0.6f},
        {"suction cup",
         [](engine::GameObject& o, engine::BoxCollider2D&) { o.setName("prisoska"); }, 0.6f},
        {"shard (debris)",
         [](engine::GameObject&, engine::BoxCollider2D& c) { c.setCollidesWithStaticOnly(true); },
         0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeWorld();
        controller();
        anchor("Prefabs/Anchors/Peg", {-3, 0});
        engine::GameObject* obstacle = world->createObject("obstacle");
        auto* box = obstacle->addComponent<engine::BoxCollider2D>();
        box->setSize({0.4f, 2});
        // Applied before any frame runs, so the obstacle has its final form by the time the line
        // is tested.
        c.make(*obstacle, *box);
        frames(2);
        press({-3, 0});
        dragTo({3, 0});
        ClassRope& rope = drawnRope();
        EXPECT_NEAR(rope.endLookingPosition.x, c.endX, kEps);
        EXPECT_NEAR(rope.endLookingPosition.y, 0, kEps);
        // A solid stops the end but is never a candidate for tying.
        EXPECT_FALSE(rope.potencialSecondObject);
    }
}

// B and C are 1.5 and 3 units from A, both within reach, so what decides is the order along the
// line. A free B catches it first; once tied to A, B is skipped and the line goes on to C. Without
// its area C is still found through its body, but its light stays off.
TEST_F(Drawing, LineTestPassesThroughPartnersAndSnapsToAvailableAnchors) {
    // A at (-3, 0) draws towards (1, 0); B at (-1.5, 0) and C at (0, 0) lie on the way.
    struct Case {
        std::string name;
        bool tieAtoB;
        bool cWithoutArea;
        char aimed;
        bool lit;
    };
    const Case cases[] = {
        {"B free: B's area first", false, false, 'B', true},
        {"B tied to A: passed through, C's area", true, false, 'C', true},
        {"B tied, C without area: C's body, not lit", true, true, 'C', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeWorld();
        ClassControlRopes& control = controller();
        ClassRopeObject& a = anchor("Prefabs/Anchors/Peg", {-3, 0});
        ClassRopeObject& b = anchor("Prefabs/Anchors/Peg", {-1.5f, 0});
        ClassRopeObject& cc = anchor("Prefabs/Anchors/Peg", {0, 0});
        if (c.cWithoutArea)
            world->destroy(cc.gameObject().findChild("areaMouseReact"));
        frames(2);
        if (c.tieAtoB)
            control.createRopeWithTwoObject(&a, &b, false);
        frames(1);
        press({-3, 0});
        dragTo({1, 0});
        physicsSteps(2);
        // When A and B are tied there are two ropes in the world, so the one being drawn is taken
        // from the controller.
        ClassRope* drawn = control.cutObjRope.get();
        ASSERT_NE(drawn, nullptr);
        ClassRopeObject* expected = c.aimed == 'B' ? &b : &cc;
        EXPECT_EQ(drawn->potencialSecondObject.get(), expected);
        Vec2 target = expected->getPosForRope();
        // The end snaps to the anchor's own rope point, not to the edge of the area or body that
        // the line hit.
        EXPECT_NEAR(drawn->endLookingPosition.x, target.x, kEps);
        EXPECT_EQ(expected->gameObject().findChild("Light")->activeSelf(), c.lit);
        EXPECT_EQ(b.isAvailableToBeSecond, !c.tieAtoB); // a partner is never offered
    }
}

// The anchors start 3 units apart. Two dynamic ones are pulled together until the joint can be
// made at no more than 3 / 2.1 = 1.43, just under half. Two kinematic ones cannot be pulled, so
// the joint comes at once and keeps the full 3.
TEST_F(Drawing, PullingEndsWithTheJointAtLessThanHalfTheDistance) {
    struct Case {
        RigidbodyType2D type;
        float maxJointLength;
        bool atOnce; // the joint exists on the physics step that sees the release
    };
    const Case cases[] = {{RigidbodyType2D::Dynamic, 3.0f / 2.1f, false},
                          {RigidbodyType2D::Kinematic, 3.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atOnce ? "both kinematic" : "both dynamic");
        makeWorld();
        controller();
        ClassRopeObject& a = anchor({-1.5f, 0}, c.type);
        ClassRopeObject& b = anchor({1.5f, 0}, c.type);
        BusCount started(ClassRope::ROPE_STARTED);
        frames(2);
        press({-1.5f, 0});
        dragTo({1.5f, 0});
        physicsSteps(2);
        ClassRope& rope = drawnRope();
        ASSERT_EQ(rope.potencialSecondObject.get(), &b);
        release({1.5f, 0});
        physicsSteps(1);
        // Held separately because the rope drops its own reference when the pulling ends, and the
        // sound still has to be checked after that.
        engine::Ref<ClassSound> armSound = rope.soundLinkBegin;
        EXPECT_EQ(started.count(), 1);
        EXPECT_EQ(rope.secondObject.get(), &b);
        int steps = 0;
        // The limit keeps a pull that never finishes from hanging the test; the assertion after
        // the loop then reports it.
        while (!rope.joint && steps < 250) {
            physicsSteps(1);
            ++steps;
        }
        ASSERT_TRUE(rope.joint);
        // Zero steps means the joint was already there after the single physics step that followed
        // the release.
        EXPECT_EQ(steps == 0, c.atOnce);
        EXPECT_LE(rope.joint->distance(), c.maxJointLength + kEps);
        if (c.atOnce) {
            EXPECT_NEAR(rope.joint->distance(), 3.0f, kEps);
        }
        // The pull sound ends with the pulling; the joint then holds the distance reached.
        EXPECT_FALSE(rope.soundLinkBegin);
        // Passes whether the sound object is gone or merely silent; only one still playing fails.
        EXPECT_FALSE(armSound && armSound->audioSours && armSound->audioSours->isPlaying());
        physicsSteps(20);
        float held = Vec2::distance(a.getPosForRope(), b.getPosForRope());
        // Looser than the other checks, because the solver holds the distance only approximately.
        EXPECT_NEAR(held, rope.joint->distance(), 0.02f);
        EXPECT_TRUE(a.isJoinedWith(&b));
        // The flag also caps an anchor's speed, so leaving it set would slow the anchors after the
        // pull is over.
        EXPECT_FALSE(a.isMoveByRope);
        EXPECT_FALSE(b.isMoveByRope);
    }
}

// A rope is refused only when both anchors have the flag; one alone does not prevent it. A refused
// pair is removed silently, while a release on nothing sends the cancel event, so listeners can't
// count on that event for every drawing that ends without a rope.
TEST_F(Drawing, ReleaseEndsTheDrawingWithARopeOrACancel) {
    struct Case {
        std::string name;
        bool firstRefuses, secondRefuses;
        Vec2 releaseAt;
        bool joined;
        int cancels, starts;
    };
    const Case cases[] = {
        {"both refuse: removed without a cancel event", true, true, {1.5f, 0}, false, 0, 0},
        {"one refuses: tied", true, false, {1.5f, 0}, true, 0, 1},
        {"released on nothing: cancelled", false, false, {0, 2}, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeWorld();
        controller();
        // Kinematic anchors get their joint without a pulling phase, so three physics steps after
        // the release are enough to see the outcome.
        ClassRopeObject& a = anchor({-1.5f, 0}, RigidbodyType2D::Kinematic);
        ClassRopeObject& b = anchor({1.5f, 0}, RigidbodyType2D::Kinematic);
        a.isNoJointRopeWithIsNo = c.firstRefuses;
        b.isNoJointRopeWithIsNo = c.secondRefuses;
        BusCount cancels(ClassRope::CANCEL_WITH_ONE_OBJECT);
        BusCount starts(ClassRope::ROPE_STARTED);
        frames(2);
        press({-1.5f, 0});
        dragTo(c.releaseAt);
        physicsSteps(2);
        release(c.releaseAt);
        physicsSteps(3);
        EXPECT_EQ(a.isJoinedWith(&b), c.joined);
        EXPECT_EQ(ropes().size(), c.joined ? 1u : 0u);
        EXPECT_EQ(cancels.count(), c.cancels);
        EXPECT_EQ(starts.count(), c.starts);
        // Either way the drawing is over: nothing selected, no anchor offered.
        EXPECT_FALSE(a.isSelected);
        EXPECT_FALSE(b.isAvailableToBeSecond);
        // The first anchor's cup stays visible only while a rope holds it.
        EXPECT_EQ(a.prisoska->activeSelf(), c.joined);
    }
}

// Ends a drawing without releasing the pointer. Selecting another anchor completes the rope and
// sends both the started and the two-object event once; unselecting the first one sends neither.
// In both cases the controller must forget its first anchor, or the next press would be taken as
// the second end of a finished drawing.
TEST_F(Drawing, SecondPressGivesTheDrawingItsEndAndPressingTheFirstCancels) {
    struct Case {
        const char* name;
        bool pressSecond; // else press the first anchor again
        bool joined;
        int started, withTwo;
    };
    const Case cases[] = {{"second anchor pressed", true, true, 1, 1},
                          {"first anchor pressed again", false, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeWorld();
        ClassControlRopes& control = controller();
        ClassRopeObject& a = anchor({-1.5f, 0}, RigidbodyType2D::Kinematic);
        ClassRopeObject& b = anchor({1.5f, 0}, RigidbodyType2D::Kinematic);
        BusCount started(ClassRope::ROPE_STARTED);
        BusCount withTwo(ClassRope::INIT_WITH_TWO_OBJECT);
        frames(2);
        press({-1.5f, 0});
        // A point clear of the second anchor, so the line test has not already chosen it when the
        // press comes.
        dragTo({0, 1});
        ClassRope* rope = control.cutObjRope.get();
        ASSERT_NE(rope, nullptr);
        // What the press step does for a press on an unselected or a selected anchor.
        if (c.pressSecond)
            b.setSelect();
        else
            a.setUnselect();
        physicsSteps(2);
        EXPECT_EQ(a.isJoinedWith(&b), c.joined);
        EXPECT_EQ(started.count(), c.started);
        EXPECT_EQ(withTwo.count(), c.withTwo);
        EXPECT_FALSE(control.firstSelectedObject);
        EXPECT_FALSE(a.isSelected);
        EXPECT_FALSE(b.isSelected);
        // The rope pointer was taken before the press and is read only in this case, where the
        // rope lives on.
        if (c.pressSecond) {
            EXPECT_EQ(rope->secondObject.get(), &b);
            EXPECT_EQ(soundCount("Sounds/Level/Rope/potencialSecondObjectFind"), 1);
        }
    }
}
