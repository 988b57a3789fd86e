// The same world, built and stepped twice, ends in the same poses bit for bit.

#include <cstring>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace physics_test {
namespace {

// Kicks whatever lands on it, so contact callbacks feed back into the simulation.
class Kicker : public Behaviour {
public:
    // Borrowed, and used unchecked by both callbacks, so it must be set before the world's first
    // frame.
    std::vector<std::string>* log = nullptr;
    void onCollisionEnter(const Collision2D& c) override {
        log->push_back(gameObject().name() + " hit " + c.otherObject->name());
        // A collider need not have a body, as the ground here shows, so the kick is given only
        // where there is one.
        if (c.otherBody)
            c.otherBody->addForce({0.5f, 2}, ForceMode2D::Impulse);
    }
    void onTriggerEnter(Collider2D& other) override {
        log->push_back(gameObject().name() + " saw " + other.gameObject().name());
    }
};

struct RunResult {
    std::vector<float> poses;
    std::vector<std::string> log;
};

// Builds the whole scene in a local world, runs it for 240 frames and copies the end state out.
// Only the registry is shared between calls, so a difference between two results comes from the
// simulation and not from state left by the first run.
RunResult simulate(Registry& registry) {
    World world(registry, 7);
    world.renderEnabled = false;
    installPhysics(world);
    RunResult run;
    // Objects made with dynamic false get no Rigidbody2D at all, so code that needs a body from
    // them has to add one.
    auto make = [&](const std::string& name, Vec2 at, bool dynamic) {
        GameObject* o = world.createObject(name);
        o->transform().setPosition(at);
        if (dynamic)
            o->addComponent<Rigidbody2D>();
        return o;
    };
    GameObject* ground = make("ground", {0, -1}, false);
    // The outline is concave: its top dips from 1 to 0.3 at x = 0, so it cannot go to Box2D as one
    // convex polygon.
    ground->addComponent<PolygonCollider2D>()->setPoints(
        {{-10, 0}, {10, 0}, {10, 1}, {2, 1}, {0, 0.3f}, {-2, 1}, {-10, 1}});
    ground->addComponent<Kicker>()->log = &run.log;
    for (int i = 0; i < 24; ++i) {
        // Six columns by four rows. Piece 8 is column 2, row 1, and starts at x = -3 + 2.2 = -0.8,
        // y = 1.5 + 1.2 = 2.7.
        GameObject* o = make("piece" + std::to_string(i),
                             {-3.0f + float(i % 6) * 1.1f, 1.5f + float(i / 6) * 1.2f}, true);
        if (i % 2)
            o->addComponent<CircleCollider2D>()->setRadius(0.45f);
        else
            o->addComponent<BoxCollider2D>()->setSize({0.9f, 0.7f});
        o->transform().setRotation(float(i) * 13);
        if (i % 3 == 0)
            o->getComponent<Rigidbody2D>()->setInterpolation(RigidbodyInterpolation2D::Interpolate);
    }
    // A short rope of links and a motor wheel.
    GameObject* previous = make("hook", {6, 6}, false);
    // The hook was made without a body, and the first link takes its connected body from it in the
    // loop below.
    previous->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
    for (int i = 0; i < 5; ++i) {
        GameObject* link = make("link" + std::to_string(i), {6.5f + 0.5f * float(i), 6}, true);
        link->addComponent<CircleCollider2D>()->setRadius(0.1f);
        auto* j = link->addComponent<DistanceJoint2D>();
        // Each link hangs on the one before it, the first on the hook, with neighbours starting
        // 0.5 apart.
        j->setConnectedBody(previous->getComponent<Rigidbody2D>());
        previous = link;
    }
    GameObject* wheel = make("wheel", {-6, 3}, true);
    wheel->addComponent<BoxCollider2D>()->setSize({3, 0.2f});
    auto* hinge = wheel->addComponent<HingeJoint2D>();
    hinge->setUseMotor(true);
    hinge->setMotor({120, 500});
    GameObject* fan = make("fan", {0, 4}, false);
    auto* area = fan->addComponent<BoxCollider2D>();
    area->setSize({3, 2});
    // As a trigger the fan lets pieces through and reports them by onTriggerEnter, so its Kicker
    // writes "saw" lines and the push comes from the effector.
    area->setTrigger(true);
    fan->addComponent<PointEffector2D>()->setForceMagnitude(6);
    fan->addComponent<Kicker>()->log = &run.log;

    for (int frame = 0; frame < 240; ++frame) {
        world.frame(1 / 60.0f);
        // A jump written to the transform in mid-run, into the centre of the fan, brings moves
        // made from outside the simulation into the comparison.
        if (frame == 100)
            world.find("piece5")->transform().setPosition({0, 4});
    }
    // Values follow the order of the world's object list, so a changed order shows up as a
    // difference too. An object with a body adds eight floats, one without adds three.
    for (auto& o : world.objects()) {
        Vec3 p = o->transform().position();
        run.poses.insert(run.poses.end(), {p.x, p.y, o->transform().rotation()});
        if (auto* rb = o->getComponent<Rigidbody2D>())
            run.poses.insert(run.poses.end(), {rb->position().x, rb->position().y, rb->velocity().x,
                                               rb->velocity().y, rb->angularVelocity()});
    }
    return run;
}

TEST(DeterminismTest, SameWorldSteppedTwiceGivesTheSamePosesBitForBit) {
    Registry registry;
    registerCoreTypes(registry);
    registerPhysicsTypes(registry);
    RunResult first = simulate(registry);
    RunResult second = simulate(registry);
    // The sizes must agree first, because memcmp below reads the second buffer by the length of
    // the first.
    ASSERT_EQ(first.poses.size(), second.poses.size());
    // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 count as different here.
    EXPECT_EQ(
        std::memcmp(first.poses.data(), second.poses.data(), first.poses.size() * sizeof(float)),
        0);
    EXPECT_EQ(first.log, second.log);
    EXPECT_GT(first.log.size(), 10u) << "the run exercised contact callbacks";
}

} // namespace
} // namespace physics_test
