// A rope's life after it is made: a vanished end breaks it, the ready-rope trigger ties two
// anchors when the level starts, and the anchors' lists follow their ropes.

#include <gtest/gtest.h>

#include <string>

#include "RopeWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"
#include "ropes/ClassRopeReady.h"
#include "ropes/ClassStaticRopeObject.h"

using namespace ropes_test;
using engine::RigidbodyType2D;
using engine::Vec2;

namespace {

class RopeLife : public RopeWorld {};

} // namespace

TEST_F(RopeLife, RopeWhoseSecondAnchorIsDestroyedBreaksOnTheNextFrame) {
    makeWorld();
    ClassControlRopes& control = controller();
    ClassRopeObject& a = anchor("Prefabs/Anchors/Peg", {-1, 0});
    ClassRopeObject& b = anchor("Prefabs/Anchors/Peg", {1, 0});
    ClassRopeObject& c = anchor("Prefabs/Anchors/Peg", {-1, 2});
    frames(2);
    engine::Ref<ClassRope> toB = control.createRopeWithTwoObject(&a, &b, false);
    engine::Ref<ClassRope> toC = control.createRopeWithTwoObject(&a, &c, false);
    frames(1);
    ASSERT_TRUE(a.arrRopes.contains(toB.get()));

    world->destroy(&b.gameObject());
    frames(1); // b goes at the end of this frame
    frames(1); // the rope sees it and breaks
    ASSERT_TRUE(toB);
    EXPECT_FALSE(toB->isLive);
    EXPECT_FALSE(a.arrRopes.contains(toB.get()));
    EXPECT_TRUE(a.arrRopes.contains(toC.get()));
    EXPECT_TRUE(a.isHasRope);              // still tied to c
    EXPECT_TRUE(a.prisoska->activeSelf()); // so its cup stays
    frames(1);
    EXPECT_FALSE(toB); // removed the frame after
    EXPECT_EQ(ropes().size(), 1u);

    toC->setBreak();
    frames(2);
    EXPECT_FALSE(a.isHasRope);
    EXPECT_FALSE(a.prisoska->activeSelf());
    EXPECT_TRUE(ropes().empty());
}

TEST_F(RopeLife, ReadyRopeTiesTheMovingAnchorAsTheFirstEnd) {
    // The trigger lies over one anchor from the start; the other falls into it a little later.
    struct Case {
        const char* name;
        RigidbodyType2D touchedFirst;
        RigidbodyType2D fallsIn;
        bool swapped;
    };
    const Case cases[] = {
        {"kinematic first", RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic, true},
        {"dynamic first", RigidbodyType2D::Dynamic, RigidbodyType2D::Dynamic, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeWorld();
        controller();
        ClassRopeObject& early = anchor({0, 0}, c.touchedFirst);
        ClassRopeObject& late = anchor({0, 1.5f}, c.fallsIn, 1);
        engine::GameObject* trigger = world->createObject("ropeReady");
        trigger->transform().setPosition({0, 0.3f, 0});
        auto* body = trigger->addComponent<engine::Rigidbody2D>();
        body->setGravityScale(0);
        auto* box = trigger->addComponent<engine::BoxCollider2D>();
        box->setSize({0.4f, 0.6f});
        box->setTrigger(true);
        engine::Ref<ClassRopeReady> ready = trigger->addComponent<ClassRopeReady>();
        physicsSteps(60);

        auto all = ropes();
        ASSERT_EQ(all.size(), 1u);
        ClassRope& rope = *all[0];
        ClassRopeObject* first = c.swapped ? &late : &early;
        ClassRopeObject* second = c.swapped ? &early : &late;
        EXPECT_EQ(rope.firstObject.get(), first);
        EXPECT_EQ(rope.secondObject.get(), second);
        EXPECT_EQ(rope.gameObject().parent(), &first->gameObject());
        EXPECT_TRUE(rope.joint); // made at once, without pulling
        EXPECT_FALSE(ready);     // the trigger has removed itself
    }
}

// A ready rope laid over a peg and the piggy ties them whichever way it lies and however far
// apart they are, as long as its trigger reaches a collider of each (the piggy's pointer area
// counts); one left short of the piggy ties nothing.
TEST_F(RopeLife, ReadyRopeTiesPegAndPiggyWhereverItReachesBoth) {
    struct Case {
        const char* name;
        Vec2 towardsPiggy; // unit direction from the peg
        float spacing;
        float length; // of the trigger, from the peg's side
        bool ties;
    };
    const Case cases[] = {
        {"straight down, near", {0, -1}, 1.4f, 1.4f, true},
        {"straight down, far", {0, -1}, 2.9f, 2.9f, true},
        {"straight up", {0, 1}, 2.2f, 2.2f, true},
        {"level", {1, 0}, 2.9f, 2.9f, true},
        {"straight down, short of the piggy's area", {0, -1}, 2.9f, 1.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeWorld();
        controller();
        const Vec2 pegAt{0, 1};
        ClassRopeObject& peg = anchor("Prefabs/Anchors/Peg", pegAt);
        ClassRopeObject& piggy = anchor("Prefabs/Piggy", pegAt + c.towardsPiggy * c.spacing);
        engine::GameObject* trigger = world->createObject("readyRope");
        const Vec2 mid = pegAt + c.towardsPiggy * (c.length / 2);
        trigger->transform().setPosition({mid.x, mid.y, 0});
        trigger->addComponent<engine::Rigidbody2D>()->setGravityScale(0);
        auto* box = trigger->addComponent<engine::BoxCollider2D>();
        const float across = 0.3f;
        box->setSize(c.towardsPiggy.x != 0 ? Vec2{c.length, across} : Vec2{across, c.length});
        box->setTrigger(true);
        trigger->addComponent<ClassRopeReady>();
        physicsSteps(2);

        auto all = ropes();
        ASSERT_EQ(all.size(), c.ties ? 1u : 0u);
        if (!c.ties)
            continue;
        ClassRope& rope = *all[0];
        ASSERT_TRUE(rope.joint);
        EXPECT_TRUE(piggy.isJoinedWith(&peg));
        EXPECT_NEAR(rope.joint->distance(),
                    Vec2::distance(peg.getPosForRope(), piggy.getPosForRope()), 0.05f);
    }
}

TEST_F(RopeLife, DrawingLosesItsReachCircleWithItsFirstAnchor) {
    makeWorld();
    ClassControlRopes& control = controller();
    ClassRopeObject& a = anchor("Prefabs/Anchors/Peg", {-1, 0});
    ClassRopeObject& b = anchor("Prefabs/Anchors/Peg", {1, 0});
    frames(2);
    press({-1, 0});
    physicsSteps(2);
    ASSERT_TRUE(b.isAvailableToBeSecond);
    world->destroy(&a.gameObject());
    frames(2);
    EXPECT_FALSE(control.firstSelectedObject);
    EXPECT_FALSE(control.cutObjRope); // the rope went with its anchor
    EXPECT_FALSE(b.isAvailableToBeSecond);
    EXPECT_TRUE(ropes().empty());
    // The next press on the other anchor starts a fresh drawing.
    release({1, 0});
    press({1, 0});
    physicsSteps(1);
    ASSERT_TRUE(control.cutObjRope);
    EXPECT_EQ(control.cutObjRope->firstObject.get(), &b);
}

namespace {
// Stands in for a rotating rope holder: hears the anchor's rope news by name.
class HolderProbe : public engine::Behaviour {
public:
    int created = 0, broken = 0;
    void setCreateRope() { ++created; }
    void setBreakRope() { ++broken; }
};
} // namespace

TEST_F(RopeLife, StaticRopeAnchorTellsItsHolder) {
    makeWorld();
    registry->add<HolderProbe>("HolderProbe")
        .method("setCreateRope", &HolderProbe::setCreateRope)
        .method("setBreakRope", &HolderProbe::setBreakRope);
    ClassControlRopes& control = controller();
    auto* holder = world->createObject("holder")->addComponent<HolderProbe>();
    engine::GameObject* o = world->createObject("staticAnchor");
    o->addComponent<engine::Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
    auto* driver = o->addComponent<ClassStaticRopeObject>();
    driver->ventilRope = &holder->gameObject();
    ClassRopeObject& peg = anchor("Prefabs/Anchors/Peg", {2, 0});
    frames(2);
    ClassRope* rope = control.createRopeWithTwoObject(driver, &peg, false);
    EXPECT_EQ(holder->created, 1);
    EXPECT_EQ(holder->broken, 0);
    rope->setBreak();
    EXPECT_EQ(holder->broken, 1);
}

TEST_F(RopeLife, RopeGoneWithItsFirstAnchorReleasesTheSecond) {
    makeWorld();
    ClassControlRopes& control = controller();
    ClassRopeObject& a = anchor("Prefabs/Anchors/Peg", {-1, 0});
    ClassRopeObject& b = anchor("Prefabs/Anchors/Peg", {1, 0});
    ClassRopeObject& c = anchor("Prefabs/Anchors/Peg", {1, 2});
    frames(2);
    control.createRopeWithTwoObject(&a, &b, false);
    control.createRopeWithTwoObject(&c, &b, false);
    frames(1);
    world->destroy(&a.gameObject());
    frames(2);
    EXPECT_EQ(b.arrRopes.size(), 1u);
    EXPECT_EQ(b.arrObjectsJoinsWithMe.size(), 1u);
    EXPECT_TRUE(b.isHasRope); // still tied to c
    world->destroy(&c.gameObject());
    frames(2);
    EXPECT_TRUE(b.arrRopes.empty());
    EXPECT_FALSE(b.isHasRope);
    EXPECT_FALSE(b.prisoska->activeSelf());
}
