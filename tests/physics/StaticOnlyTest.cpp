// Debris colliders (collidesWithStaticOnly): they land on static colliders, pass through
// dynamic and kinematic bodies and triggers, and presses pass through them.

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Behaviour.h"

using namespace physics_test;

namespace {

class TriggerCount : public Behaviour {
public:
    int entered = 0;
    void onTriggerEnter(Collider2D&) override { ++entered; }
};

class StaticOnly : public PhysicsFixture {
protected:
    GameObject* debris(Vec2 at) {
        GameObject* o = ball("debris", at, 0.1f);
        o->getComponent<CircleCollider2D>()->setCollidesWithStaticOnly(true);
        return o;
    }
};

TEST_F(StaticOnly, DebrisLandsOnStaticCollidersOnly) {
    floor();
    GameObject* crate = box("crate", {0, 1}, {1, 1});
    body(crate)->setGravityScale(0);
    GameObject* platform = box("platform", {3, 1}, {1, 0.2f}, RigidbodyType2D::Kinematic);
    GameObject* d1 = debris({0, 3}); // falls through the crate onto the floor
    GameObject* d2 = debris({3, 3}); // through the platform onto the floor
    step(150);
    EXPECT_NEAR(d1->transform().position().y, 0.1f, 0.03f);
    EXPECT_NEAR(d2->transform().position().y, 0.1f, 0.03f);
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 1e-4f) << "not pushed by debris";
    (void)platform;
}

TEST_F(StaticOnly, TriggersDoNotSeeDebrisAndPressesPassThroughIt) {
    GameObject* area = box("area", {0, 0}, {2, 2}, RigidbodyType2D::Kinematic);
    area->getComponent<BoxCollider2D>()->setTrigger(true);
    auto* count = area->addComponent<TriggerCount>();
    GameObject* d = debris({0, 0});
    body(d)->setGravityScale(0);
    step(3);
    EXPECT_EQ(count->entered, 0);
    // The area is under the debris: a press there finds the area.
    EXPECT_EQ(physics->overlapPoint({0, 0}), area->getComponent<Collider2D>());
    EXPECT_EQ(physics->overlapPointAll({0, 0}).size(), 2u) << "point tests still see it";
    // Switched back, it is an ordinary collider again.
    d->getComponent<CircleCollider2D>()->setCollidesWithStaticOnly(false);
    step(2);
    EXPECT_EQ(count->entered, 1);
}

} // namespace
