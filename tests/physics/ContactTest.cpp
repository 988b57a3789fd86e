// Contact reports: enter, stay and exit counts, the data they carry, triggers, order, and
// callbacks that change the world.

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace physics_test {
namespace {

// The defaulted comparison lets a test check enter, stay and exit in one expectation, so an
// unexpected extra report in any of them fails it.
struct Counts {
    int enter = 0, stay = 0, exit = 0;
    bool operator==(const Counts&) const = default;
};

// Counts the contact reports its object receives and logs enters and exits by the other object's
// name. Stays are counted but not logged, since they come step after step and would bury the order
// of the rest.
class Recorder : public Behaviour {
public:
    Counts collisions, triggers;
    std::vector<std::string> log; // "enter other", ...
    Collision2D firstEnter;
    Vec2 velocityBeforeStep;
    std::function<void(const Collision2D&)> onEnter;

    // Runs before the physics step, so it holds the speed with which the body goes into that step,
    // before any contact changes it.
    void fixedUpdate() override {
        if (auto* rb = gameObject().getComponent<Rigidbody2D>())
            velocityBeforeStep = rb->velocity();
    }
    void onCollisionEnter(const Collision2D& c) override {
        // The old count is tested, so the report is copied for the first enter only and later ones
        // leave it untouched. The copy still points to the objects involved and is useful only
        // while they live.
        if (collisions.enter++ == 0)
            firstEnter = c;
        log.push_back("enter " + c.otherObject->name());
        if (onEnter)
            onEnter(c);
    }
    void onCollisionStay(const Collision2D&) override { ++collisions.stay; }
    void onCollisionExit(const Collision2D& c) override {
        ++collisions.exit;
        log.push_back("exit " + c.otherObject->name());
    }
    void onTriggerEnter(Collider2D& other) override {
        ++triggers.enter;
        log.push_back("trigger enter " + other.gameObject().name());
    }
    void onTriggerStay(Collider2D&) override { ++triggers.stay; }
    void onTriggerExit(Collider2D& other) override {
        ++triggers.exit;
        log.push_back("trigger exit " + other.gameObject().name());
    }
};

class ContactTest : public PhysicsFixture {};

TEST_F(ContactTest, BodyRestingOnAnotherEntersOnceAndStaysEveryStep) {
    auto* floorLog = floor()->addComponent<Recorder>();
    GameObject* crate = box("crate", {0, 0.5f}, {1, 1});
    auto* crateLog = crate->addComponent<Recorder>();
    step(10);
    // Ten steps give one enter and nine stays: the step that reports the enter does not report a
    // stay as well.
    EXPECT_EQ(crateLog->collisions, (Counts{1, 9, 0}));
    EXPECT_EQ(floorLog->collisions, (Counts{1, 9, 0}));
    EXPECT_EQ(crateLog->log, std::vector<std::string>{"enter floor"});
    EXPECT_EQ(crateLog->triggers, Counts{});

    crate->transform().setPosition({0, 5});
    // A jump by transform ends the contact in the next step, with an exit on both sides and no
    // further stay.
    step(1);
    EXPECT_EQ(crateLog->collisions, (Counts{1, 9, 1}));
    EXPECT_EQ(floorLog->collisions, (Counts{1, 9, 1}));
}

TEST_F(ContactTest, FirstContactCarriesTheVelocityTheBodiesMetWith) {
    auto* floorLog = floor()->addComponent<Recorder>();
    // The ball falls 2 units before its lower edge meets the floor, which gives a speed of about
    // 6.3, above the 5 required below. The x of 0.3 makes the contact point differ from the
    // centres of both objects.
    GameObject* b = ball("ball", {0.3f, 2.5f}, 0.5f);
    auto* ballLog = b->addComponent<Recorder>();
    // Stepping singly and stopping at the enter keeps velocityBeforeStep at the value of that very
    // step; one step more would overwrite it.
    for (int i = 0; i < 100 && ballLog->collisions.enter == 0; ++i)
        step(1);
    ASSERT_EQ(ballLog->collisions.enter, 1);
    const Collision2D& c = ballLog->firstEnter;
    // The ball met the floor during the step: at the speed it entered the step with, or with
    // that step's gravity added when continuous detection caught it mid-step.
    float before = -ballLog->velocityBeforeStep.y;
    ASSERT_GT(before, 5.0f);
    // Seen from the ball: the floor comes up at it.
    EXPECT_GE(c.relativeVelocity.y, before - 1e-3f);
    // The upper bound adds one step of gravity, 9.81 * 0.02, or about 0.2.
    EXPECT_LE(c.relativeVelocity.y, before + 9.81f * 0.02f + 1e-3f);
    EXPECT_NEAR(c.relativeVelocity.x, 0, 1e-4f);
    EXPECT_FLOAT_EQ(floorLog->firstEnter.relativeVelocity.y, -c.relativeVelocity.y);
    EXPECT_LT(std::fabs(body(b)->velocity().y), before / 2) << "after the step it has stopped";
    ASSERT_EQ(c.contactCount, 1);
    EXPECT_NEAR(c.contacts[0].point.x, 0.3f, 1e-3f);
    EXPECT_NEAR(c.contacts[0].point.y, 0, 0.02f);
    EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-4f) << "from the floor towards the ball";
    EXPECT_NEAR(floorLog->firstEnter.contacts[0].normal.y, -1, 1e-4f);
    // In a report, collider and rigidbody belong to the object that receives it, while the names
    // with "other" describe what it met.
    EXPECT_EQ(c.collider, b->getComponent<Collider2D>());
    EXPECT_EQ(c.rigidbody, body(b));
    EXPECT_EQ(c.otherBody, nullptr) << "the floor is static";
    EXPECT_EQ(c.otherObject->name(), "floor");
}

TEST_F(ContactTest, TriggerReportsBothSidesAndNoCollisions) {
    GameObject* zone = world->createObject("zone");
    auto* area = zone->addComponent<BoxCollider2D>();
    area->setSize({4, 1});
    area->setTrigger(true);
    auto* zoneLog = zone->addComponent<Recorder>();
    GameObject* b = ball("ball", {0, 1}, 0.2f);
    auto* ballLog = b->addComponent<Recorder>();
    // In 1.2 s the ball falls about 7 units from y 1, so it enters the zone and leaves it at the
    // bottom. The zone has no body and still gets its reports.
    step(60);
    EXPECT_EQ(zoneLog->triggers.enter, 1);
    EXPECT_EQ(zoneLog->triggers.exit, 1);
    EXPECT_GT(zoneLog->triggers.stay, 0);
    EXPECT_EQ(ballLog->triggers, zoneLog->triggers);
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"trigger enter ball", "trigger exit ball"}));
    EXPECT_EQ(ballLog->collisions, Counts{});
}

TEST_F(ContactTest, EnablingATriggerReportsWhatIsAlreadyInside) {
    // The sleeping crate is the harder case: Box2D does not update a contact while neither body in
    // it is awake, so merely adding the trigger's shape would report nothing.
    for (bool asleep : {false, true}) {
        GameObject* ground = floor();
        GameObject* crate = box("crate", {0, 0.5f}, {1, 1});
        step(asleep ? 100 : 5);
        ASSERT_EQ(body(crate)->isAwake(), !asleep);
        GameObject* zone = world->createObject("zone");
        auto* area = zone->addComponent<BoxCollider2D>();
        area->setTrigger(true);
        area->setSize({3, 3});
        // Switched off before its first step, so the three steps below show that a disabled
        // trigger stays silent over the crate.
        area->setEnabled(false);
        auto* zoneLog = zone->addComponent<Recorder>();
        step(3);
        EXPECT_EQ(zoneLog->triggers.enter, 0);
        area->setEnabled(true);
        step(1);
        EXPECT_EQ(zoneLog->triggers.enter, 1) << (asleep ? "asleep" : "awake");
        // The zone also covers part of the floor, but neither of them has a body, so the crate is
        // the one entry.
        EXPECT_EQ(zoneLog->log, std::vector<std::string>{"trigger enter crate"});
        for (GameObject* o : {ground, crate, zone})
            world->destroy(o);
        step(1);
    }
}

TEST_F(ContactTest, StaysPauseWhileTheBodiesSleep) {
    floor();
    GameObject* crate = box("crate", {0, 0.5f}, {1, 1});
    auto* log = crate->addComponent<Recorder>();
    step(100);
    ASSERT_FALSE(body(crate)->isAwake());
    // Read once the crate sleeps. Ten steps asleep must add nothing, and waking it adds exactly
    // one stay. Falling asleep is not a parting, so no exit may appear either.
    int stays = log->collisions.stay;
    step(10);
    EXPECT_EQ(log->collisions.stay, stays);
    body(crate)->wakeUp();
    step(1);
    EXPECT_EQ(log->collisions.stay, stays + 1);
    EXPECT_EQ(log->collisions.exit, 0);
}

TEST_F(ContactTest, ReportsComeInCreationOrder) {
    auto* floorLog = floor()->addComponent<Recorder>();
    // Made a, b, c; placed so that Box2D would meet them in another order.
    for (auto [name, x] : {std::pair{"a", 3.0f}, {"b", -3.0f}, {"c", 0.0f}})
        box(name, {x, 0.5f}, {1, 1});
    // The three boxes touch the floor in this same step, so the log shows the order within one
    // step and not the order of arrival.
    step(1);
    EXPECT_EQ(floorLog->log, (std::vector<std::string>{"enter a", "enter b", "enter c"}));
}

TEST_F(ContactTest, RemovingATouchingColliderReportsItsExitAtOnce) {
    auto* floorLog = floor()->addComponent<Recorder>();
    GameObject* a = box("a", {-2, 0.5f}, {1, 1});
    GameObject* b = box("b", {2, 0.5f}, {1, 1});
    auto* aLog = a->addComponent<Recorder>();
    step(3);
    // No step runs between this call and the check, so the exit has to be reported from within
    // setEnabled. The object that lost its collider is told as well as the floor.
    a->getComponent<Collider2D>()->setEnabled(false);
    EXPECT_EQ(floorLog->log, (std::vector<std::string>{"enter a", "enter b", "exit a"}));
    EXPECT_EQ(aLog->collisions.exit, 1);
    world->destroy(b);
    // A frame of zero length adds no time for physics, so the exit comes from the destruction
    // itself and not from a later step.
    world->frame(0.0f); // destruction at the end of the frame
    EXPECT_EQ(floorLog->log.back(), "exit b");
    EXPECT_EQ(floorLog->collisions.exit, 2);
}

TEST_F(ContactTest, RebuildingATouchingShapeKeepsTheContact) {
    auto* floorLog = floor()->addComponent<Recorder>();
    GameObject* crate = box("crate", {0, 0.5f}, {1, 1});
    step(3);
    crate->getComponent<BoxCollider2D>()->setSize({1.2f, 1});
    step(1);
    crate->transform().setLocalScale({1.1f, 1, 1});
    step(1);
    // Five steps in all: one enter and four stays. Each rebuild replaces the Box2D fixture and so
    // ends its contact, which would show as an exit and a second enter if it were passed on.
    EXPECT_EQ(floorLog->collisions, (Counts{1, 4, 0}));
}

TEST_F(ContactTest, SwitchingToTriggerTurnsTheCollisionIntoATriggerContact) {
    auto* floorLog = floor()->addComponent<Recorder>();
    GameObject* crate = box("crate", {0, 0.5f}, {1, 1});
    step(3);
    // Unlike a change of size, this changes the kind of contact: the collision ends with an exit
    // and a trigger contact begins.
    crate->getComponent<Collider2D>()->setTrigger(true);
    step(1);
    EXPECT_EQ(floorLog->collisions.exit, 1);
    EXPECT_EQ(floorLog->triggers.enter, 1);
}

TEST_F(ContactTest, CallbacksMayDestroyAndCreateBodies) {
    GameObject* ground = floor();
    auto* floorLog = ground->addComponent<Recorder>();
    int spawned = 0;
    floorLog->onEnter = [&](const Collision2D& c) {
        // The destruction waits for the end of the frame, so the report's pointers stay usable for
        // the rest of the callback.
        world->destroy(c.otherObject);
        if (spawned++ < 3)
            ball("spawned", {0, 1}, 0.2f); // lands a few steps later
        // Here c.collider is the floor's own, so the callback changes a collider whose contact is
        // just being reported.
        c.collider->setFriction(0.9f);
    };
    box("first", {0, 0.5f}, {1, 1});
    step(200);
    // The crate and three balls each enter once. The first three enters spawn a ball and the
    // fourth does not, so the chain ends by itself. Each ball falls for about 0.4 s, so 200 steps
    // are ample.
    EXPECT_EQ(spawned, 4);
    EXPECT_EQ(floorLog->collisions.enter, 4);
    // The floor has no Rigidbody2D and does not count, so 0 means that the crate and the balls are
    // gone.
    EXPECT_EQ(physics->bodyCount(), 0u);
}

} // namespace
} // namespace physics_test
