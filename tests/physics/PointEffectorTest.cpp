// The point force field pushes (or pulls) the bodies overlapping its trigger, and only those.

#include "PhysicsFixture.h"
#include "engine/physics/PointEffector2D.h"

namespace physics_test {
namespace {

class PointEffectorTest : public PhysicsFixture {
protected:
    // Without gravity, a change of speed can only come from the field.
    PointEffectorTest() { physics->setGravity({0, 0}); }
    PointEffector2D* fan(float magnitude) {
        GameObject* o = world->createObject("fan");
        auto* area = o->addComponent<BoxCollider2D>();
        // Centred on the origin, so the field covers -2 to 2 on both axes.
        area->setSize({4, 4});
        area->setTrigger(true);
        auto* e = o->addComponent<PointEffector2D>();
        e->setForceMagnitude(magnitude);
        return e;
    }
};

TEST_F(PointEffectorTest, PushesOnlyWhileTheBodyOverlaps) {
    fan(10);
    GameObject* inside = ball("inside", {1, 0}, 0.1f);
    GameObject* outside = ball("outside", {5, 3}, 0.1f);
    // Overlaps are known after each step, so the field acts from the second step on, and
    // once more after the body has left.
    float lastSpeed = 0;
    bool left = false;
    for (int i = 0; i < 100; ++i) {
        step(1);
        float x = body(inside)->position().x, speed = body(inside)->velocity().x;
        // Up to 1.9 the ball of radius 0.1 is wholly inside. Touching ends at 2.1, and the outer
        // bound adds a margin of 0.1 and one step's travel, 0.02 * lastSpeed, for the late push.
        // Between the two nothing is checked.
        if (i > 0 && x < 1.9f) {
            EXPECT_GT(speed, lastSpeed) << "accelerates away from the centre at step " << i;
        } else if (x > 2.1f + 0.1f + 0.02f * lastSpeed) {
            if (left) {
                EXPECT_FLOAT_EQ(speed, lastSpeed) << "coasts once out at step " << i;
            }
            // Set on the first step counted as outside, so speeds are compared only from the
            // second on.
            left = true;
        }
        lastSpeed = speed;
    }
    // Without this, a ball that never got out would pass with the coasting check never run.
    EXPECT_TRUE(left);
    EXPECT_NEAR(body(inside)->velocity().y, 0, 1e-5f);
    EXPECT_EQ(body(outside)->velocity(), (Vec2{0, 0}));
}

TEST_F(PointEffectorTest, NegativeMagnitudePullsIn) {
    fan(-10);
    GameObject* b = ball("b", {1, 1}, 0.1f);
    step(5);
    EXPECT_LT(body(b)->velocity().x, 0);
    EXPECT_LT(body(b)->velocity().y, 0);
    // The ball sits on the diagonal, so a pull to the centre is equal on both axes.
    EXPECT_NEAR(body(b)->velocity().x, body(b)->velocity().y, 1e-4f) << "towards the centre";
}

TEST_F(PointEffectorTest, SwitchingOnWakesSleepingBodiesInside) {
    // At zero the overlap becomes known without any push, and the ball can be put to sleep inside
    // the field.
    PointEffector2D* e = fan(0);
    GameObject* b = ball("b", {1, 0}, 0.1f);
    step(2);
    body(b)->sleep();
    step(5);
    ASSERT_TRUE(body(b)->isSleeping()) << "a field at zero does not wake anything";
    e->setForceMagnitude(5);
    step(2);
    EXPECT_TRUE(body(b)->isAwake());
    EXPECT_GT(body(b)->velocity().x, 0);
    e->setEnabled(false);
    float v = body(b)->velocity().x;
    step(2);
    EXPECT_FLOAT_EQ(body(b)->velocity().x, v) << "a disabled field pushes nothing";
}

} // namespace
} // namespace physics_test
