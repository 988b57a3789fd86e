// Rigid body contract: pose write-back, teleports, body types, mass, forces, constraints,
// sleep, continuous detection and interpolation.

#include <box2d/box2d.h>
#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Checks bodies by building them with the fixture's helpers, setting them up through Rigidbody2D,
// advancing the world in fixed steps of 0.02 seconds and comparing the result with values worked
// out by hand. Poses travel both ways: a step writes the simulated pose to the transform, and a
// transform moved by code is taken over by the body at a following step. Some checks read the
// Box2D body directly, to show that a setting has reached the simulation and not just the
// component. Cases that share a world destroy their bodies before the next case starts.
class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, FallingBodyCarriesItsObjectAlong) {
    GameObject* o = box("crate", {0, 10}, {1, 1});
    step(50); // one second
    Rigidbody2D* rb = body(o);
    // Speed is updated before position in a step, so the fall is 9.81 * 0.02 * 0.02 * (1 + 2 + ...
    // + 50) = 5.0, slightly more than the 4.905 of the exact formula.
    EXPECT_NEAR(rb->position().y, 10 - 5.0f, 0.1f);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.01f);
    EXPECT_EQ(o->transform().position().xy(), rb->position());
    EXPECT_FLOAT_EQ(o->transform().rotation(), rb->rotation());
}

TEST_F(RigidbodyTest, GravityScaleAndDragShapeTheFall) {
    struct Case {
        float gravityScale, drag, minSpeed, maxSpeed;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 9.8f, 9.82f}, {2, 0, 19.6f, 19.64f}, {1, 1, 5.5f, 7.0f}};
    for (const Case& c : cases) {
        GameObject* o = box("crate", {0, 0}, {1, 1});
        body(o)->setGravityScale(c.gravityScale);
        body(o)->setLinearDrag(c.drag);
        step(50);
        float speed = -body(o)->velocity().y;
        EXPECT_GE(speed, c.minSpeed) << "gravity " << c.gravityScale << " drag " << c.drag;
        EXPECT_LE(speed, c.maxSpeed) << "gravity " << c.gravityScale << " drag " << c.drag;
        world->destroy(o);
    }
}

TEST_F(RigidbodyTest, CodeMovingTheTransformTeleportsTheBody) {
    GameObject* o = box("crate", {0, 0}, {1, 1});
    physics->setGravity({0, 0});
    body(o)->setVelocity({1, 0});
    step(5);
    o->transform().setPosition({10, 3});
    o->transform().setRotation(45);
    step(1);
    // The body had drifted to 0.1 before the teleport. The new position replaces that, and one
    // step at speed 1 adds 0.02.
    EXPECT_NEAR(body(o)->position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(body(o)->position().y, 3, 1e-4f);
    EXPECT_NEAR(body(o)->rotation(), 45, 1e-3f);
    EXPECT_NEAR(body(o)->velocity().x, 1, 1e-5f) << "a teleport keeps the velocity";
}

TEST_F(RigidbodyTest, MovingAParentTeleportsTheBodyOnItsChild) {
    GameObject* holder = world->createObject("holder");
    GameObject* o = box("crate", {1, 0}, {1, 1});
    o->transform().setParent(&holder->transform());
    body(o)->setGravityScale(0);
    step(1);
    // Only the holder is written to; the child's world position changes from (1, 0) to (1, 5) as a
    // result, and the body has to notice that as well.
    holder->transform().setPosition({0, 5});
    step(1);
    EXPECT_NEAR(body(o)->position().y, 5, 1e-4f);
    EXPECT_NEAR(o->transform().position().x, 1, 1e-4f);
}

TEST_F(RigidbodyTest, TouchingTheTransformWithoutMovingItLeavesTheBodyAlone) {
    floor();
    GameObject* crate = box("crate", {0, 0.5f}, {1, 1});
    GameObject* shelf = world->createObject("shelf");
    // Two seconds, long enough for the crate to come to rest on the floor and for Box2D to put it
    // to sleep.
    step(100);
    ASSERT_TRUE(body(crate)->isSleeping());
    crate->transform().setParent(&shelf->transform()); // keeps its world pose
    // Writes back the very position it reads. If a write alone counted as a move, the body would
    // be teleported and woken.
    crate->transform().setPosition(crate->transform().position());
    step(1);
    EXPECT_TRUE(body(crate)->isSleeping());
}

TEST_F(RigidbodyTest, KinematicMovePositionSweepsAndStops) {
    GameObject* pusher = box("pusher", {0, 0.5f}, {1, 1}, RigidbodyType2D::Kinematic);
    GameObject* crate = box("crate", {1.2f, 0.5f}, {1, 1});
    body(crate)->setGravityScale(0);
    // Covering 1 unit in one step takes a speed of 50 for that step, and this is what the crate
    // feels. The pusher's right side goes from 0.5 to 1.5 and so meets the crate, which begins at
    // 0.7.
    body(pusher)->movePosition({1, 0.5f});
    step(1);
    EXPECT_NEAR(body(pusher)->position().x, 1, 1e-5f);
    EXPECT_EQ(body(pusher)->velocity(), (Vec2{0, 0})) << "it stops where it was sent";
    EXPECT_GT(body(crate)->velocity().x, 1) << "what it met was pushed, not teleported";
    body(pusher)->moveRotation(30);
    step(1);
    EXPECT_NEAR(body(pusher)->rotation(), 30, 1e-3f);
}

TEST_F(RigidbodyTest, BodyTypeSwitchesAtRunTime) {
    floor();
    GameObject* o = box("crate", {0, 5}, {1, 1});
    Rigidbody2D* rb = body(o);
    rb->setMass(3);
    step(10);
    float fallSpeed = rb->velocity().y;
    ASSERT_LT(fallSpeed, -1.0f);

    rb->setBodyType(RigidbodyType2D::Kinematic);
    step(10);
    // Ten steps of falling give about -1.96, and the kinematic body keeps moving at just that
    // speed instead of stopping or speeding up.
    EXPECT_FLOAT_EQ(rb->velocity().y, fallSpeed) << "kinematic bodies ignore gravity";

    rb->setBodyType(RigidbodyType2D::Static);
    float y = rb->position().y;
    step(10);
    EXPECT_FLOAT_EQ(rb->position().y, y);
    EXPECT_FALSE(rb->isAwake());

    rb->setBodyType(RigidbodyType2D::Dynamic);
    step(10);
    EXPECT_LT(rb->position().y, y);
    // Box2D works the mass out anew from the shapes when a body changes type, so the set mass has
    // to be applied again after each switch.
    EXPECT_FLOAT_EQ(rb->box2dBody()->GetMass(), 3) << "the set mass survives the switches";
}

TEST_F(RigidbodyTest, MassIsExplicitUnlessAutomatic) {
    GameObject* o = box("plank", {0, 0}, {2, 1});
    o->getComponent<BoxCollider2D>()->setDensity(3);
    o->addComponent<CircleCollider2D>()->setOffset({3, 0});
    Rigidbody2D* rb = body(o);
    rb->setMass(5);
    // The density of 3 has no say here: a set mass wins over what the shapes would weigh.
    EXPECT_FLOAT_EQ(rb->box2dBody()->GetMass(), 5);
    Vec2 centre = rb->worldCenterOfMass();
    EXPECT_GT(centre.x, 0.1f) << "the circle still pulls the centre of mass over";

    // With the circle off, the box alone is weighed; otherwise the circle's area would add to the
    // 6.
    o->getComponent<CircleCollider2D>()->setEnabled(false);
    rb->setUseAutoMass(true);
    EXPECT_FLOAT_EQ(rb->mass(), 6) << "2 x 1 box at density 3";
}

TEST_F(RigidbodyTest, ADensityChangeReachesTheSimulationAtTheNextStep) {
    // Read from Box2D, not through mass(), which would bring the mass up to date itself.
    GameObject* o = box("plate", {0, 0}, {2, 1});
    Rigidbody2D* rb = body(o);
    rb->setUseAutoMass(true);
    rb->setGravityScale(0);
    step(2);
    ASSERT_FLOAT_EQ(rb->box2dBody()->GetMass(), 2);
    // Up first and then back down, so the mass has to follow a change in both directions: 10, then
    // 2.
    for (float density : {5.0f, 1.0f}) {
        o->getComponent<BoxCollider2D>()->setDensity(density);
        step(1);
        EXPECT_FLOAT_EQ(rb->box2dBody()->GetMass(), 2 * density) << "density " << density;
    }
}

TEST_F(RigidbodyTest, ForcesAndImpulsesChangeVelocity) {
    physics->setGravity({0, 0});
    struct Case {
        const char* what;
        ForceMode2D mode;
        bool atPoint;
        float expectVx, expectSpin; // m/s, degrees/s
    };
    // 1 x 1 box of 2 kg: inertia 1/3; a push of 10 along x at (0, 0.5) from the centre.
    float spinPerImpulse = -(0.5f * 10) / (2.0f / 6.0f) * kRad2Deg;
    Case cases[] = {
        {"force at centre", ForceMode2D::Force, false, 10 / 2.0f * 0.02f, 0},
        {"impulse at centre", ForceMode2D::Impulse, false, 10 / 2.0f, 0},
        {"impulse at point", ForceMode2D::Impulse, true, 10 / 2.0f, spinPerImpulse},
        {"force at point", ForceMode2D::Force, true, 10 / 2.0f * 0.02f, spinPerImpulse * 0.02f},
    };
    for (const Case& c : cases) {
        GameObject* o = box("crate", {0, 0}, {1, 1});
        Rigidbody2D* rb = body(o);
        rb->setMass(2);
        // Damping would take a little off the spin within the step and spoil the comparison.
        rb->setAngularDrag(0);
        if (c.atPoint)
            rb->addForceAtPosition({10, 0}, {0, 0.5f}, c.mode);
        else
            rb->addForce({10, 0}, c.mode);
        step(1);
        EXPECT_NEAR(rb->velocity().x, c.expectVx, 1e-4f) << c.what;
        EXPECT_NEAR(rb->angularVelocity(), c.expectSpin, 0.05f) << c.what;
        world->destroy(o);
        step(1);
    }
}

TEST_F(RigidbodyTest, AngularVelocityIsInDegreesPerSecond) {
    GameObject* o = box("wheel", {0, 0}, {1, 1});
    body(o)->setGravityScale(0);
    body(o)->setAngularDrag(0);
    body(o)->setAngularVelocity(90);
    step(50);
    EXPECT_NEAR(body(o)->angularVelocity(), 90, 1e-3f);
    // Fifty steps are one second, so 90 degrees per second must end at 90 degrees. Box2D counts in
    // radians, and a conversion missing on either side would show here.
    EXPECT_NEAR(o->transform().rotation(), 90, 0.01f);
}

TEST_F(RigidbodyTest, FrozenAxesHoldUnderPushesAndGravity) {
    struct Case {
        bool x, y, rotation;
    } cases[] = {{true, false, false}, {false, true, false}, {false, false, true},
                 {true, true, false},  {true, false, true},  {true, true, true}};
    for (const Case& c : cases) {
        GameObject* o = box("crate", {0, 0}, {1, 1});
        Rigidbody2D* rb = body(o);
        rb->setConstraints(c.x, c.y, c.rotation);
        for (int i = 0; i < 30; ++i) {
            // The push is repeated because a force lasts for one step. It acts off the centre,
            // with a torque of 0.3 * 25 - 0.4 * 40 = -8.5 at the start, so a free body moves on
            // both axes and turns as well.
            rb->addForceAtPosition({40, 25}, {0.3f, 0.4f});
            step(1);
        }
        std::string label = std::string("x ") + (c.x ? "frozen" : "free") + ", y " +
                            (c.y ? "frozen" : "free") + ", rotation " +
                            (c.rotation ? "frozen" : "free");
        Vec2 p = rb->position();
        if (c.x)
            EXPECT_NEAR(p.x, 0, 1e-3f) << label;
        else
            EXPECT_GT(std::fabs(p.x), 0.1f) << label;
        if (c.y)
            EXPECT_NEAR(p.y, 0, 1e-3f) << label;
        else
            EXPECT_GT(std::fabs(p.y), 0.1f) << label;
        if (c.rotation)
            EXPECT_FLOAT_EQ(rb->rotation(), 0) << label;
        else
            EXPECT_GT(std::fabs(rb->rotation()), 1) << label;
        world->destroy(o);
        step(1);
    }
}

TEST_F(RigidbodyTest, ConstraintsCanBeReleasedAtRunTime) {
    GameObject* o = box("spikes", {0, 3}, {1, 1});
    body(o)->setConstraints(true, true, true);
    step(20);
    EXPECT_NEAR(body(o)->position().y, 3, 1e-3f);
    body(o)->setConstraints(false, false, false);
    step(20);
    // Twenty steps of free fall are about 0.82 units, from 3 down to about 2.18.
    EXPECT_LT(body(o)->position().y, 2.5f);
}

TEST_F(RigidbodyTest, SleepingBodyHangsUntilSomethingTouchesIt) {
    GameObject* sleeper = box("sleeper", {0, 5}, {2, 0.5f});
    step(1);
    // Put to sleep in mid air with nothing below it, so it is sleep alone that holds it up during
    // the next 60 steps.
    body(sleeper)->sleep();
    float y = body(sleeper)->position().y;
    step(60);
    EXPECT_FALSE(body(sleeper)->isAwake());
    EXPECT_FLOAT_EQ(body(sleeper)->position().y, y);

    box("dropped", {0, 7}, {0.5f, 0.5f});
    // The gap between the two boxes is 1.5 units, which takes about 28 steps to fall; the limit of
    // 60 ends the loop if the sleeper never wakes.
    for (int i = 0; i < 60 && !body(sleeper)->isAwake(); ++i)
        step(1);
    EXPECT_TRUE(body(sleeper)->isAwake());
    step(20);
    EXPECT_LT(body(sleeper)->position().y, 4.9f);
}

TEST_F(RigidbodyTest, StartAsleepAndWakeUp) {
    GameObject* o = world->createObject("balloon");
    o->transform().setPosition({0, 2});
    auto* rb = o->addComponent<Rigidbody2D>();
    // Chosen before the first step runs, so the body has no chance to start falling.
    rb->setSleepMode(RigidbodySleepMode2D::StartAsleep);
    o->addComponent<BoxCollider2D>();
    step(20);
    EXPECT_TRUE(rb->isSleeping());
    EXPECT_FLOAT_EQ(rb->position().y, 2);
    rb->wakeUp();
    step(20);
    EXPECT_LT(rb->position().y, 1.9f);
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsBulletsAtThinBodies) {
    struct Case {
        CollisionDetectionMode2D mode;
        bool passesThrough;
    } cases[] = {{CollisionDetectionMode2D::Discrete, true},
                 {CollisionDetectionMode2D::Continuous, false}};
    physics->setGravity({0, 0});
    for (const Case& c : cases) {
        GameObject* wall = box("wall", {5, 0}, {0.1f, 4});
        // The wall is a dynamic body, because Box2D sweeps moving bodies against static ones in
        // any case and the two modes would not differ. The large mass keeps the hit from pushing
        // it away.
        body(wall)->setMass(1000);
        GameObject* bullet = ball("bullet", {0, 0}, 0.05f);
        body(bullet)->setCollisionDetection(c.mode);
        // The bullet covers more than a whole unit in one step while the wall is 0.1 thick, so
        // checking just the end positions misses it.
        body(bullet)->setVelocity({150, 0});
        step(5);
        bool through = body(bullet)->position().x > 5;
        EXPECT_EQ(through, c.passesThrough)
            << (c.mode == CollisionDetectionMode2D::Continuous ? "continuous" : "discrete");
        world->destroy(wall);
        world->destroy(bullet);
        step(1);
    }
}

TEST_F(RigidbodyTest, DeactivatedBodyLeavesTheSimulationAndComesBack) {
    GameObject* o = box("crate", {0, 0}, {1, 1});
    body(o)->setGravityScale(0);
    body(o)->setVelocity({2, 0});
    step(1);
    int bodies = physics->box2d().GetBodyCount();
    o->setActive(false);
    EXPECT_EQ(physics->box2d().GetBodyCount(), bodies - 1);
    // Deactivating takes the body out of Box2D altogether, so the velocity expected after the
    // return has to be kept by the component in the meantime.
    EXPECT_EQ(body(o)->box2dBody(), nullptr);
    float x = o->transform().position().x;
    step(10);
    EXPECT_FLOAT_EQ(o->transform().position().x, x);
    o->setActive(true);
    step(1);
    EXPECT_NEAR(body(o)->velocity().x, 2, 1e-5f);
    EXPECT_GT(o->transform().position().x, x);
}

TEST_F(RigidbodyTest, InstantiatedCopyKeepsTheDesignerFields) {
    GameObject* original = box("crate", {0, 0}, {2, 1});
    body(original)->setMass(7);
    body(original)->setConstraints(false, false, true);
    original->getComponent<BoxCollider2D>()->setTrigger(true);
    GameObject* copy = world->instantiate(*original, Vec3{5, 5, 0});
    step(1);
    // Checked on the copy's own Box2D body. From its shape of 2 x 1 at the default density it
    // would weigh 2, so 7 can only come from the copied field.
    EXPECT_FLOAT_EQ(body(copy)->box2dBody()->GetMass(), 7);
    EXPECT_TRUE(body(copy)->box2dBody()->IsFixedRotation());
    EXPECT_EQ(copy->getComponent<BoxCollider2D>()->size(), (Vec2{2, 1}));
    EXPECT_TRUE(copy->getComponent<BoxCollider2D>()->isTrigger());
}

// Reads the transform from inside the fixed step, where game code runs.
class PoseProbe : public Behaviour {
public:
    Rigidbody2D* rb = nullptr;
    float worst = 0;
    void fixedUpdate() override {
        // Keeps the largest gap seen over the run, so a single fixed step that reads a blended
        // pose is enough to fail the test.
        worst = std::max(worst, std::fabs(transform().position().x - rb->position().x));
    }
};

TEST_F(RigidbodyTest, InterpolationDrawsSmoothlyAndGameCodeSeesTruePoses) {
    physics->setGravity({0, 0});
    GameObject* o = box("glider", {0, 0}, {1, 1});
    Rigidbody2D* rb = body(o);
    rb->setInterpolation(RigidbodyInterpolation2D::Interpolate);
    rb->setVelocity({1, 0});
    auto* probe = o->addComponent<PoseProbe>();
    probe->rb = rb;
    // A frame of 1/60 is shorter than a step of 0.02, so the first frame only gathers time; the
    // second brings it to 0.033 and one step runs.
    world->frame(1 / 60.0f); // no step yet
    world->frame(1 / 60.0f); // the first step: from here on the blend trails by one step
    float last = o->transform().position().x;
    float worstJump = 0;
    for (int i = 0; i < 60; ++i) {
        world->frame(1 / 60.0f);
        float shown = o->transform().position().x;
        // At speed 1 each frame should advance the picture by 1/60. Without the blend, six frames
        // would share five steps: five jumps of 0.02 and one frame standing still.
        worstJump = std::max(worstJump, std::fabs((shown - last) - 1 / 60.0f));
        last = shown;
        // The blend sits between the last two steps and trails the body.
        EXPECT_LE(shown, rb->position().x + 1e-6f);
        // The blend may trail by at most one step, which is 0.02 at speed 1; the small extra
        // allows for rounding.
        EXPECT_GE(shown, rb->position().x - 0.02f - 1e-6f);
    }
    EXPECT_LT(worstJump, 1e-4f) << "drawn motion steps evenly at 60 fps";
    EXPECT_LT(probe->worst, 1e-6f) << "fixedUpdate reads the true pose";

    // Code moving the object while it shows a blend wins.
    o->transform().setPosition({-4, 0});
    // At most one step runs here and moves the body on by 0.02, which the tolerance covers. Had
    // the blend overwritten the new position, the body would still be near x 1.
    world->frame(1 / 60.0f);
    EXPECT_NEAR(rb->position().x, -4, 0.05f);
}

} // namespace
} // namespace physics_test
