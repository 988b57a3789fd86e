// Joints: distance held both ways or as a maximum, run-time lengths, slider limits and motor,
// hinge motor and limits, fixed joints, anchors, and joints ending with their bodies.

#include <box2d/box2d.h>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SliderJoint2D.h"

namespace physics_test {
namespace {

class JointTest : public PhysicsFixture {
protected:
    // A heavy ball hanging three units under a static anchor on a distance joint.
    DistanceJoint2D* rod(GameObject*& weight) {
        // The weight starts 0.5 to the side and 3 below the hook, so the rod measures sqrt(9.25),
        // about 3.04. The joint sits on the hook's object: destroying the hook takes the joint
        // with it, while destroying the weight leaves a joint component with nothing to hold.
        GameObject* hook = box("hook", {0, 5}, {0.2f, 0.2f}, RigidbodyType2D::Static);
        weight = ball("weight", {0.5f, 2}, 0.25f);
        body(weight)->setMass(10);
        auto* j = hook->addComponent<DistanceJoint2D>();
        j->setConnectedBody(body(weight));
        return j;
    }
    // Asks the Box2D world itself, so a joint that a component has forgotten but not destroyed
    // would still be counted.
    int jointCount() { return physics->box2d().GetJointCount(); }
};

TEST_F(JointTest, RigidDistanceHoldsItsLengthUnderLoadBothWays) {
    struct Case {
        const char* what;
        Vec2 push; // newtons on the weight, every step
    } cases[] = {{"stretched", {300, -800}}, {"compressed", {-200, 900}}};
    for (const Case& c : cases) {
        GameObject* weight = nullptr;
        DistanceJoint2D* j = rod(weight);
        // The length is read only after a step has run, when the joint has been created and has
        // measured its anchors.
        step(1);
        float length = j->distance();
        ASSERT_NEAR(length, std::sqrt(0.25f + 9), 1e-4f) << "taken from the anchors at creation";
        float worst = 0;
        for (int i = 0; i < 150; ++i) {
            body(weight)->addForce(c.push);
            step(1);
            // Keeps the largest relative error over all steps, since an error in mid-swing could
            // be gone by the last one. The bound of 0.005 is about 0.015 units on this rod.
            worst = std::max(worst, std::fabs(j->currentDistance() - length) / length);
        }
        EXPECT_LT(worst, 0.005f) << c.what;
        EXPECT_GT(Vec2::distance(body(weight)->position(), {0.5f, 2}), 0.5f)
            << c.what << ": the weight swung";
        // Both objects go, and a step runs, before the next case builds its own pair in the same
        // places.
        world->destroy(&j->gameObject());
        world->destroy(weight);
        step(1);
    }
}

TEST_F(JointTest, MaxDistanceOnlyActsAsARope) {
    GameObject* weight = nullptr;
    DistanceJoint2D* j = rod(weight);
    j->setMaxDistanceOnly(true);
    // The rod starts at 3.04, shorter than this maximum, so the weight has to drop before the
    // joint does anything.
    j->setDistance(4);
    step(100);
    EXPECT_NEAR(j->currentDistance(), 4, 0.02f) << "falls until the rope is taut";
    // At 6 units a second, ten steps of 0.02 s lift the weight by at most 1.2, enough to bring 4
    // below 3.5 when nothing resists. A rigid joint would stay at 4.
    body(weight)->setVelocity({0, 6});
    step(10);
    EXPECT_LT(j->currentDistance(), 3.5f) << "nothing holds it apart";
}

TEST_F(JointTest, LengthChangesAtRunTimeInBothDirectionsAndWakesTheBodies) {
    GameObject* weight = nullptr;
    DistanceJoint2D* j = rod(weight);
    step(30);
    body(weight)->sleep();
    j->setDistance(2);
    // Checked before any step: a body left asleep would not be moved to the new length.
    EXPECT_TRUE(body(weight)->isAwake());
    step(60);
    EXPECT_NEAR(j->currentDistance(), 2, 0.01f);
    j->setDistance(4.5f);
    step(60);
    EXPECT_NEAR(j->currentDistance(), 4.5f, 0.02f);
    // Setting a length by hand has to end the automatic measuring.
    EXPECT_FALSE(j->autoConfigureDistance());
}

TEST_F(JointTest, SliderMotorRunsToItsLimitAndStops) {
    GameObject* carriage = box("carriage", {1, 3}, {1, 0.5f});
    // With no connected body the joint ties the carriage to the world, and translation counts from
    // where it starts, x = 1.
    auto* s = carriage->addComponent<SliderJoint2D>();
    s->setUseLimits(true);
    s->setLimits(0, 2);
    s->setUseMotor(true);
    s->setMotor({1.0f, 1000});
    step(50);
    EXPECT_NEAR(s->jointTranslation(), 1, 0.05f) << "one second at 1 m/s";
    EXPECT_EQ(s->limitState(), JointLimitState2D::Inactive);
    // Two more seconds at 1 m/s would take it from 1 to 3, so the upper limit of 2 has to stop it,
    // which puts the carriage at x = 1 + 2 = 3.
    step(100);
    EXPECT_NEAR(s->jointTranslation(), 2, 0.01f);
    EXPECT_NEAR(s->jointSpeed(), 0, 0.01f);
    EXPECT_EQ(s->limitState(), JointLimitState2D::UpperLimit);
    EXPECT_NEAR(body(carriage)->position().x, 3, 0.01f) << "along its own x axis";
    EXPECT_NEAR(body(carriage)->position().y, 3, 0.01f) << "gravity does not pull it off";

    // Two seconds at 2 m/s would cover 4 units backwards. Only 2 are free, so it ends against the
    // lower limit.
    s->setMotor({-2.0f, 1000});
    step(100);
    EXPECT_NEAR(s->jointTranslation(), 0, 0.01f);
    EXPECT_EQ(s->limitState(), JointLimitState2D::LowerLimit);
}

TEST_F(JointTest, SliderAxisFollowsTheAngleAndTheConnectedBody) {
    GameObject* rail = box("rail", {0, 0}, {0.5f, 0.5f}, RigidbodyType2D::Static);
    GameObject* platform = box("platform", {0, 0}, {1, 0.2f});
    auto* s = platform->addComponent<SliderJoint2D>();
    s->setConnectedBody(body(rail));
    // Turns the slide axis from x to y. The motor then lifts the platform by 0.5 in the one second
    // stepped, and since the rail stays at the origin, the translation equals the platform's
    // height.
    s->setAngle(90);
    s->setUseMotor(true);
    s->setMotor({0.5f, 1000});
    step(50);
    EXPECT_NEAR(body(platform)->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(body(platform)->position().x, 0, 1e-3f);
    EXPECT_NEAR(s->jointTranslation(), body(platform)->position().y, 1e-3f);
}

TEST_F(JointTest, HingeMotorTurnsTheBodyAroundTheAnchor) {
    GameObject* wheel = box("wheel", {2, 2}, {2, 0.3f});
    auto* h = wheel->addComponent<HingeJoint2D>();
    h->setUseMotor(true);
    // Motor speed is in degrees a second: 50 steps make one second, hence about 90 degrees. The
    // tolerance of 3 leaves room for spinning up.
    h->setMotor({90, 1000});
    step(50);
    EXPECT_NEAR(h->jointSpeed(), 90, 0.5f);
    EXPECT_NEAR(h->jointAngle(), 90, 3);
    // The wheel starts unrotated and is hinged to the world, so joint angle and body rotation must
    // be the same number.
    EXPECT_NEAR(body(wheel)->rotation(), h->jointAngle(), 1e-3f);
    EXPECT_NEAR(Vec2::distance(body(wheel)->position(), {2, 2}), 0, 1e-3f);
}

TEST_F(JointTest, HingeLimitsHoldAPendulum) {
    GameObject* pendulum = box("pendulum", {1, 0}, {2, 0.2f});
    auto* h = pendulum->addComponent<HingeJoint2D>();
    // The box is centred at x = 1, so this puts the pivot at the world origin. That is why its
    // centre is expected to stay 1 from (0, 0).
    h->setAnchor({-1, 0}); // its left end
    h->setUseLimits(true);
    h->setLimits(-30, 30);
    // The lowest angle of the whole run is kept, because the final angle alone would hide a swing
    // that broke through the limit and came back.
    float lowest = 0;
    for (int i = 0; i < 100; ++i) {
        step(1);
        lowest = std::min(lowest, h->jointAngle());
    }
    EXPECT_NEAR(lowest, -30, 1.5f);
    EXPECT_EQ(h->limitState(), JointLimitState2D::LowerLimit);
    EXPECT_NEAR(Vec2::distance(body(pendulum)->position(), {0, 0}), 1, 1e-2f);
}

TEST_F(JointTest, ExplicitAnchorsAreInLocalSpaceAndScaled) {
    GameObject* sign = box("sign", {0, 0}, {1, 1});
    sign->transform().setLocalScale({2, 2, 1});
    auto* h = sign->addComponent<HingeJoint2D>();
    h->setAnchor({0, 0.5f});       // top edge: one unit up at this scale
    h->setConnectedAnchor({0, 5}); // a world point (no connected body)
    // The sign starts with its anchor at y = 1 and has to be drawn up until that point meets y =
    // 5, leaving the centre one unit lower, at 4.
    step(100);
    EXPECT_NEAR(body(sign)->position().x, 0, 0.01f);
    EXPECT_NEAR(body(sign)->position().y, 4, 0.01f);
}

TEST_F(JointTest, FixedJointHoldsTwoBodiesTogether) {
    // A beam glued by one end to a static post holds out sideways against gravity.
    GameObject* post = box("post", {0, 3}, {0.2f, 0.2f}, RigidbodyType2D::Static);
    // Spans x from 0.1 to 2.9, so its left end just touches the post's side and all its weight
    // hangs on the joint.
    GameObject* beam = box("beam", {1.5f, 3}, {2.8f, 0.2f});
    body(beam)->setMass(5);
    auto* glue = beam->addComponent<FixedJoint2D>();
    glue->setConnectedBody(body(post));
    float worst = 0;
    for (int i = 0; i < 100; ++i) {
        step(1);
        worst = std::max(worst, Vec2::distance(body(beam)->position(), {1.5f, 3}));
        // In radians the turn is about the distance moved by a point one unit from the centre, so
        // it can share one bound with the position error.
        worst = std::max(worst, std::fabs(body(beam)->rotation()) * kDeg2Rad);
    }
    EXPECT_LT(worst, 0.005f);

    // Two glued bodies fall and tumble as one.
    floor();
    GameObject* a = box("a", {5, 3}, {1, 1});
    GameObject* b = box("b", {6.5f, 3.5f}, {1, 1});
    b->addComponent<FixedJoint2D>()->setConnectedBody(body(a));
    // Taken before the first step, as the arrangement the joint must keep. Later it is turned by
    // a's rotation and compared with the new offset.
    Vec2 offset = body(b)->position() - body(a)->position();
    step(1);
    // Pushes up at a's top left corner, off the pair's centre of mass, so that the pair spins as
    // well as rises.
    body(a)->addForceAtPosition({0, 6}, {4.5f, 3.5f}, ForceMode2D::Impulse);
    step(150);
    EXPECT_GT(std::fabs(body(a)->rotation()), 5) << "it turned";
    EXPECT_LT(body(a)->position().y, 1.5f) << "and landed";
    Vec2 expected = rotate(offset, body(a)->rotation());
    EXPECT_LT(Vec2::distance(body(b)->position() - body(a)->position(), expected), 0.01f);
    EXPECT_NEAR(body(b)->rotation(), body(a)->rotation(), 0.5f);
}

TEST_F(JointTest, AJointEndsWithEitherBody) {
    enum class Remove { Joint, OwnObject, ConnectedObject };
    for (Remove what : {Remove::Joint, Remove::OwnObject, Remove::ConnectedObject}) {
        GameObject* weight = nullptr;
        DistanceJoint2D* j = rod(weight);
        // Fetched while the joint still exists: in two of the three cases j is gone after the
        // destroy below and must not be used.
        GameObject* hook = &j->gameObject();
        step(5);
        int before = jointCount();
        if (what == Remove::Joint)
            world->destroy(j);
        else
            world->destroy(what == Remove::OwnObject ? hook : weight);
        step(1);
        EXPECT_EQ(jointCount(), before - 1) << int(what);
        if (what != Remove::ConnectedObject) {
            float y = body(weight)->position().y;
            step(30);
            EXPECT_LT(body(weight)->position().y, y - 1.5f) << "falls free";
        } else {
            // Here j may still be read, since its own object, the hook, is alive.
            EXPECT_FALSE(j->isConnected()) << "stays broken";
            world->destroy(hook);
        }
        // Clears only what the case left behind: both objects after Joint, the weight after
        // OwnObject. The hook of ConnectedObject is already destroyed above.
        if (what != Remove::ConnectedObject)
            world->destroy(weight);
        if (what == Remove::Joint)
            world->destroy(hook);
        step(1);
    }
}

TEST_F(JointTest, JointComesBackWhenItsBodyIsActiveAgain) {
    GameObject* weight = nullptr;
    DistanceJoint2D* j = rod(weight);
    step(5);
    weight->setActive(false);
    // The connection must be gone at once, with no step between, while its return is checked only
    // after a step.
    EXPECT_FALSE(j->isConnected());
    step(5);
    weight->setActive(true);
    step(1);
    EXPECT_TRUE(j->isConnected());
}

TEST_F(JointTest, MakingAJointWakesASleepingBody) {
    GameObject* sleeper = box("sleeper", {0, 3}, {1, 1});
    GameObject* anchor = box("anchor", {3, 3}, {0.2f, 0.2f}, RigidbodyType2D::Static);
    step(1);
    // Box2D does not move a sleeping body, so this one hangs in mid-air at y = 3. If the new joint
    // failed to wake it, it would go on hanging there.
    body(sleeper)->sleep();
    step(10);
    ASSERT_FALSE(body(sleeper)->isAwake());
    auto* j = anchor->addComponent<DistanceJoint2D>();
    j->setConnectedBody(body(sleeper));
    step(1);
    EXPECT_TRUE(j->isConnected());
    EXPECT_TRUE(body(sleeper)->isAwake());
    step(30);
    EXPECT_LT(body(sleeper)->position().y, 2.5f) << "it swings down on the rod";
}

} // namespace
} // namespace physics_test
