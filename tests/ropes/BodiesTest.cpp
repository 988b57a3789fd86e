// Level bodies: the creep floor, blows, and the sleep after the level's start.

#include <gtest/gtest.h>

#include "RopeWorld.h"
#include "core/bodies/ClassDynamicObjects.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace ropes_test;
using engine::RigidbodyType2D;
using engine::Vec2;

namespace {

// These tests push simple round bodies about and check what their component does to the resulting
// motion. The bodies have no gravity and a mass of 2, so the speeds read back come from the
// velocity or blows a test applies. A frame or a few physics steps run first, so the component has
// started before it is tested. The registry of bodies is static and shared by all of them, which
// is why the sleep test counts its entries as well as looking at single bodies.
class Bodies : public RopeWorld {
protected:
    // The component under test is added last, when the rigidbody and collider are already in
    // place. Passing false for withBody leaves out only the rigidbody.
    ClassDynamicObjects& body(Vec2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic,
                              bool withBody = true) {
        engine::GameObject* o = world->createObject("body");
        o->transform().setPosition({at.x, at.y, 0});
        if (withBody) {
            auto* b = o->addComponent<engine::Rigidbody2D>();
            b->setBodyType(type);
            b->setGravityScale(0);
            b->setMass(2);
        }
        o->addComponent<engine::CircleCollider2D>()->setRadius(0.2f);
        return *o->addComponent<ClassDynamicObjects>();
    }
    // Dereferences without a check, so it must not be called for a body made without a rigidbody.
    static engine::Rigidbody2D& rb(ClassDynamicObjects& o) {
        return *o.gameObject().getComponent<engine::Rigidbody2D>();
    }
};

} // namespace

// The floor is exclusive: a dynamic body at 0.005 is stopped, one at exactly 0.01 keeps its speed.
// Kinematic bodies are exempt, so the same 0.005 survives there.
TEST_F(Bodies, CreepingBodiesStopButOthersKeepMoving) {
    struct Case {
        const char* name;
        RigidbodyType2D type;
        float speed, after;
    };
    const Case cases[] = {
        {"creeping", RigidbodyType2D::Dynamic, 0.005f, 0},
        {"at the floor", RigidbodyType2D::Dynamic, 0.01f, 0.01f},
        {"at rest", RigidbodyType2D::Dynamic, 0, 0},
        {"kinematic creeping", RigidbodyType2D::Kinematic, 0.005f, 0.005f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeWorld();
        ClassDynamicObjects& o = body({0, 0}, c.type);
        frames(1);
        rb(o).setVelocity({0, c.speed});
        physicsSteps(1);
        EXPECT_NEAR(rb(o).velocity().y, c.after, 1e-6f);
    }
}

// With the centre at (0, 0) and the body at (1, 0), one blow gives 5 along x. A second from the
// same source is ignored under the limit (5), but counts from another source or without the limit
// (10). A blow centred on the body has no direction and must give zero speed, not an invalid
// number.
TEST_F(Bodies, BlowsPushAwayFromTheirCentreOncePerSourceWhenAsked) {
    struct Case {
        const char* name;
        bool onlyOne;
        Vec2 centre;
        bool sameSource;
        float speedAfterTwo; // mass 2 at (1, 0): each accepted blow adds 5 x distance
    };
    const Case cases[] = {
        {"one per source", true, {0, 0}, true, 5},
        {"two sources", true, {0, 0}, false, 10},
        {"no limit", false, {0, 0}, true, 10},
        {"centred on the body", false, {1, 0}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeWorld();
        ClassDynamicObjects& o = body({1, 0});
        // Both sources stand well off the x axis, yet y must stay 0: the push is measured from the
        // centre passed in, not from where the source is.
        ClassDynamicObjects& sourceA = body({-3, 3});
        ClassDynamicObjects& sourceB = body({3, 3});
        o.isAlowOnlyOneImpFromBlow = c.onlyOne;
        frames(1);
        o.onBlow(c.centre, 1, &sourceA);
        o.onBlow(c.centre, 1, c.sameSource ? &sourceA : &sourceB);
        EXPECT_NEAR(rb(o).velocity().x, c.speedAfterTwo, 1e-4f);
        EXPECT_NEAR(rb(o).velocity().y, 0, 1e-4f);
    }
}

TEST_F(Bodies, SleepReachesOnlyRegisteredBodiesThatAskForIt) {
    makeWorld();
    ClassDynamicObjects& sleeper = body({-2, 0});
    ClassDynamicObjects& awake = body({0, 0});
    awake.isSleepInFirst = false;
    // It is registered like the others, so putting all to sleep has to cope with an entry that has
    // no rigidbody.
    ClassDynamicObjects& bodiless = body({2, 0}, RigidbodyType2D::Dynamic, false);
    physicsSteps(2);
    EXPECT_TRUE(ClassDynamicObjects::ArrDynamicObjClass.contains(&bodiless));
    ClassDynamicObjects::SetAllToSleep();
    // Made after the call, which reaches only the bodies registered at that moment.
    ClassDynamicObjects& later = body({4, 0});
    physicsSteps(2);
    EXPECT_TRUE(rb(sleeper).isSleeping());
    EXPECT_FALSE(rb(awake).isSleeping());
    EXPECT_FALSE(rb(later).isSleeping());
    // Destroyed bodies leave the registry.
    world->destroy(&sleeper.gameObject());
    frames(1);
    // Four bodies were registered and one destroyed. Entries left over from an earlier world would
    // also show in this count.
    EXPECT_EQ(ClassDynamicObjects::ArrDynamicObjClass.size(), 3u);
}
