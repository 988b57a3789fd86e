// Object model and frame loop: hook order, starts, destruction, activation, finding, broadcast;
// the frame calls only the per-frame hooks a behaviour's class overrides.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/System.h"

using namespace engine;

namespace {

// Small behaviours and a system write a line to a shared log from each hook, and the tests compare
// that log with the order the world should follow. The fixture registers the types, creates a
// fresh world for each test and points this global at its log, so hooks can write without knowing
// the fixture. Most tests set up objects, run a frame, clear the log and then look at what later
// frames add. Others check references, lookups, transforms, time and random numbers directly.
std::vector<std::string>* gTrace = nullptr;
void trace(const std::string& s) {
    if (gTrace)
        gTrace->push_back(s);
}

// The label starts each entry, so a log shared by several recorders still shows whose hook ran.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string name = "r") : label(std::move(name)) {}
    std::string label;
    void awake() override { trace(label + ".awake"); }
    void onEnable() override { trace(label + ".onEnable"); }
    void start() override { trace(label + ".start"); }
    void fixedUpdate() override { trace(label + ".fixedUpdate"); }
    void update() override { trace(label + ".update"); }
    void lateUpdate() override { trace(label + ".lateUpdate"); }
    void onDisable() override { trace(label + ".onDisable"); }
    void onDestroy() override { trace(label + ".onDestroy"); }
    void ping() { trace(label + ".ping"); }
    // Registered under the name setPause, which is the name a broadcast has to use.
    void pause(bool p) { trace(label + (p ? ".pause" : ".resume")); }
};

// Each routine waits before it writes, so starting one adds nothing to the log. The loops have no
// end of their own, and each writes once every time its kind of wait is over.
class RoutineRecorder : public Behaviour {
public:
    void start() override {
        startRoutine(onFixed());
        startRoutine(onFrame());
        startRoutine(onEnd());
        // The method is given by name, so it has to be registered under that name, as SetUp does.
        // The interval equals the frame length used by step, which gives one call in the frame the
        // order test looks at.
        invokeRepeating("called", 0, 0.02f);
    }
    Routine onFixed() {
        for (;;) {
            co_await nextFixedStep();
            trace("routine.fixedStep");
        }
    }
    Routine onFrame() {
        for (;;) {
            co_await nextFrame();
            trace("routine.nextFrame");
        }
    }
    Routine onEnd() {
        for (;;) {
            co_await endOfFrame();
            trace("routine.endOfFrame");
        }
    }
    void called() { trace("invoke"); }
};

class TraceSystem : public System {
public:
    void fixedStep(World&) override { trace("system.fixedStep"); }
    void pointerEvents(World&) override { trace("system.pointerEvents"); }
    void afterUpdate(World&) override { trace("system.afterUpdate"); }
    void lateUpdate(World&) override { trace("system.lateUpdate"); }
    void render(World&) override { trace("system.render"); }
};

// Clones a template from its update, once.
class Spawner : public Behaviour {
public:
    Ref<GameObject> original;
    Ref<GameObject> spawned;
    std::string relabel;
    void update() override {
        if (!spawned && original) {
            // The new label is set only after instantiate returns, so hooks that run during the
            // copying do not appear under it. Entries starting with it therefore come from later,
            // such as start and the updates.
            spawned = world().instantiate(*original);
            spawned->getComponent<Recorder>()->label = relabel;
        }
    }
};

// Per-frame hooks overridden, inherited, hidden or not at all.
class NoHooks : public Behaviour {};
class LateOnly : public Behaviour {
public:
    void lateUpdate() override { trace("late.lateUpdate"); }
};
// Overrides nothing itself, so its late update has to be found through its base class.
class LateInherited : public LateOnly {};
// The override is private, so detection must not depend on being able to name the method from
// outside the class.
class PrivateUpdate : public Behaviour {
    void update() override { trace("private.update"); } // not visible from outside
};

// The registry is declared before the world, which is built from it, so it also outlives the world
// when the members are destroyed.
struct ObjectModelTest : ::testing::Test {
    Registry registry;
    std::vector<std::string> log;
    std::unique_ptr<World> world;

    void SetUp() override {
        registerCoreTypes(registry);
        // Fields and methods are registered by name here. Broadcasts and repeated calls find
        // methods through these names, which need not match the C++ ones.
        registry.add<Recorder>("Recorder")
            .field("label", &Recorder::label)
            .method("ping", &Recorder::ping)
            .method("setPause", &Recorder::pause);
        registry.add<RoutineRecorder>("RoutineRecorder").method("called", &RoutineRecorder::called);
        registry.add<Spawner>("Spawner").field("original", &Spawner::original);
        registry.add<LateInherited>("LateInherited");
        world = std::make_unique<World>(registry);
        // Set before a test body creates objects, because awake and onEnable write as soon as a
        // component is added.
        gTrace = &log;
    }
    void TearDown() override {
        // The world goes first, while the log is still connected, so a hook that runs during its
        // destruction has somewhere valid to write.
        world.reset();
        gTrace = nullptr;
    }
    // Uses one name for both the object and its label, so a lookup by name and a log entry refer
    // to the same thing.
    Recorder* recorder(const std::string& name, GameObject* parent = nullptr) {
        return world->createObject(name, parent)->addComponent<Recorder>(name);
    }
    // Frames of 0.02 seconds match the fixed step, so each normally runs one fixed step and one
    // update, which keeps the expected logs short.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->frame(0.02f);
    }
};

TEST_F(ObjectModelTest, OneFrameRunsEveryPhaseInTheDesignedOrder) {
    world->addSystem<TraceSystem>();
    GameObject* o = world->createObject("a");
    o->addComponent<Recorder>("a");
    o->addComponent<RoutineRecorder>();
    step(); // the first frame runs starts; routines begin there
    log.clear();
    step();
    // Within each phase the behaviours run first, then the routines, with the system hook between
    // or after them: the fixed step goes a, system, routine. The end-of-frame routine comes after
    // rendering.
    std::vector<std::string> expected = {"a.fixedUpdate",
                                         "system.fixedStep",
                                         "routine.fixedStep",
                                         "system.pointerEvents",
                                         "a.update",
                                         "routine.nextFrame",
                                         "invoke",
                                         "system.afterUpdate",
                                         "a.lateUpdate",
                                         "system.lateUpdate",
                                         "system.render",
                                         "routine.endOfFrame"};
    EXPECT_EQ(log, expected);
}

TEST_F(ObjectModelTest, OnlyTheHooksAClassOverridesAreCalled) {
    // The hooks are worked out from the class alone, with no object made. Only the three per-frame
    // hooks count, so the other overrides in Recorder do not show in its value.
    EXPECT_EQ(FrameHooks::of<NoHooks>(), 0);
    EXPECT_EQ(FrameHooks::of<LateOnly>(), FrameHooks::LateUpdate);
    EXPECT_EQ(FrameHooks::of<LateInherited>(), FrameHooks::LateUpdate);
    EXPECT_EQ(FrameHooks::of<PrivateUpdate>(), FrameHooks::Update);
    EXPECT_EQ(FrameHooks::of<Recorder>(),
              FrameHooks::Update | FrameHooks::FixedUpdate | FrameHooks::LateUpdate);

    // Made directly, by type name, and as a copy of an object: each still gets its hooks.
    world->createObject("direct")->addComponent<LateInherited>();
    world->createObject("hidden")->addComponent<PrivateUpdate>();
    world->createObject("none")->addComponent<NoHooks>();
    GameObject* named = world->createObject("named");
    ASSERT_NE(named->addComponent("LateInherited"), nullptr);
    world->instantiate(*named);
    step();
    log.clear();
    step();
    // The private update comes first although its object was made second, because all updates run
    // before late updates. The three late entries are from the direct object, the named one and
    // its copy.
    std::vector<std::string> expected = {"private.update", "late.lateUpdate", "late.lateUpdate",
                                         "late.lateUpdate"};
    EXPECT_EQ(log, expected);
}

TEST_F(ObjectModelTest, AwakeAndEnableAtOnceStartBeforeTheFirstStep) {
    recorder("a");
    // Both hooks have run before any frame, inside the call that added the component, while start
    // is still to come.
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.onEnable"}));
    log.clear();
    step();
    // Stops the test here if the log is too short, since the next lines read its first two
    // entries.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "a.start");
    EXPECT_EQ(log[1], "a.fixedUpdate");
}

TEST_F(ObjectModelTest, CloneMadeMidFrameStartsBeforeItsFirstUpdateOrFixedStep) {
    GameObject* tmpl = world->createObject("tmpl");
    tmpl->addComponent<Recorder>("tmpl");
    GameObject* spawner = world->createObject("spawner");
    auto* s = spawner->addComponent<Spawner>();
    s->original = tmpl;
    s->relabel = "clone";
    step(); // the spawner clones during this frame's update
    ASSERT_TRUE(s->spawned);
    // The clone exists by now but must not be updated in the frame that made it, since it has not
    // been started.
    EXPECT_EQ(std::count(log.begin(), log.end(), "clone.update"), 0);
    step(2);
    // Gives the position of an entry's first appearance, or the log's size if it never appears.
    auto first = [&](const std::string& h) {
        return std::find(log.begin(), log.end(), h) - log.begin();
    };
    EXPECT_EQ(std::count(log.begin(), log.end(), "clone.start"), 1);
    EXPECT_LT(first("clone.start"), first("clone.fixedUpdate"));
    EXPECT_LT(first("clone.start"), first("clone.update"));
    // An entry that is missing would also compare as later than start, so this makes sure the
    // fixed update really ran.
    EXPECT_LT(first("clone.fixedUpdate"), static_cast<long>(log.size()));
}

TEST_F(ObjectModelTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesRefs) {
    Recorder* parent = recorder("parent");
    Recorder* child = recorder("child", &parent->gameObject());
    Ref<GameObject> parentRef = &parent->gameObject();
    Ref<Recorder> childRef = child;
    step();
    log.clear();
    world->destroy(&parent->gameObject());
    world->destroy(&parent->gameObject());     // twice is once
    EXPECT_TRUE(parentRef);                    // still there until the frame ends
    // A destroyed object is hidden from lookups at once, so for the rest of the frame a kept
    // reference can still reach it while find cannot.
    EXPECT_EQ(world->find("parent"), nullptr); // but no longer found
    world->frame(0.02f);
    EXPECT_FALSE(parentRef);
    // The child was never passed to destroy. It goes with its parent, and references to its
    // components empty too.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(std::count(log.begin(), log.end(), "parent.onDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "child.onDestroy"), 1);
    EXPECT_EQ(world->objects().size(), 0u);
}

TEST_F(ObjectModelTest, DelayedDestroyWaitsForScaledTime) {
    Recorder* r = recorder("a");
    Ref<GameObject> ref = &r->gameObject();
    world->destroy(&r->gameObject(), 0.1f);
    // Four frames make 0.08 seconds, short of the 0.1 delay, and two more make 0.12. The fifth
    // frame lands right on the limit, where rounding could decide, so it is not checked.
    step(4);
    EXPECT_TRUE(ref);
    step(2);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectModelTest, InactiveObjectsGetNoHooksAndReactivationEnablesAgain) {
    Recorder* parent = recorder("parent");
    recorder("child", &parent->gameObject());
    step();
    log.clear();
    parent->gameObject().setActive(false);
    // Switching off the parent disables the child as well, parent first, and does so within the
    // call rather than at the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"parent.onDisable", "child.onDisable"}));
    EXPECT_FALSE(world->find("child"));
    log.clear();
    step(3);
    EXPECT_TRUE(log.empty());
    parent->gameObject().setActive(true);
    // Exactly two entries: waking and starting happen once in a component's life and are not
    // repeated on reactivation.
    EXPECT_EQ(log, (std::vector<std::string>{"parent.onEnable", "child.onEnable"}));
}

TEST_F(ObjectModelTest, ObjectCreatedInactiveWakesOnFirstActivation) {
    GameObject* parent = world->createObject("p");
    parent->setActive(false);
    world->createObject("late", parent)->addComponent<Recorder>("late");
    // Adding a component under an inactive parent runs no hook at all, not even awake, which waits
    // for the activation below.
    EXPECT_TRUE(log.empty());
    parent->setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"late.awake", "late.onEnable"}));
}

TEST_F(ObjectModelTest, FindByNamePathAndTagSeeOnlyActiveObjects) {
    GameObject* root = world->createObject("Level");
    GameObject* a = world->createObject("anchor", root);
    a->setTag("ship");
    GameObject* b = world->createObject("anchor", root);
    b->setTag("ship");
    // Two children share this name, and the one created first is returned. Once it is inactive,
    // the plain name finds the second instead.
    EXPECT_EQ(world->find("Level/anchor"), a);
    EXPECT_EQ(root->findChild("anchor"), a);
    EXPECT_EQ(world->findAllWithTag("ship").size(), 2u);
    a->setActive(false);
    EXPECT_EQ(world->find("anchor"), b);
    EXPECT_EQ(world->findWithTag("ship"), b);
    EXPECT_EQ(root->findChild("anchor"), a); // child lookup sees inactive children
    EXPECT_EQ(world->find("missing"), nullptr);
}

TEST_F(ObjectModelTest, GetComponentOnSelfParentAndChildren) {
    Recorder* top = recorder("top");
    GameObject* mid = world->createObject("mid", &top->gameObject());
    Recorder* leaf = recorder("leaf", mid);
    // The middle object has no recorder of its own, so the search has to climb to the parent here
    // and go down to the leaf on the next line.
    EXPECT_EQ(mid->getComponentInParent<Recorder>(), top);
    EXPECT_EQ(mid->getComponentInChildren<Recorder>(), leaf);
    // The search includes the object it starts from: top itself and the leaf make two.
    EXPECT_EQ(top->gameObject().getComponentsInChildren<Recorder>().size(), 2u);
    leaf->gameObject().setActive(false);
    EXPECT_EQ(mid->getComponentInChildren<Recorder>(), nullptr);
    // Passing true lets the search include inactive objects, which it otherwise leaves out.
    EXPECT_EQ(mid->getComponentInChildren<Recorder>(true), leaf);
}

TEST_F(ObjectModelTest, BroadcastReachesOnlyActiveObjectsThatHaveTheMethod) {
    recorder("a");
    recorder("b")->gameObject().setActive(false);
    world->createObject("plain");
    log.clear();
    // The result is the number of receivers. Object b is inactive and plain has no such method,
    // which leaves one.
    EXPECT_EQ(world->broadcast("setPause", true), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.pause"}));
    // A name that nobody has is no error and simply reaches nobody.
    EXPECT_EQ(world->broadcast("noSuchMethod"), 0);
}

TEST_F(ObjectModelTest, TransformWorldPoseFollowsParents) {
    GameObject* parent = world->createObject("p");
    parent->transform().setLocalPosition({2, 0});
    parent->transform().setLocalRotation(90);
    parent->transform().setLocalScale({2, 2, 1});
    GameObject* child = world->createObject("c", parent);
    child->transform().setLocalPosition({1, 0});
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by the
    // parent's (2, 0), giving (2, 2).
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(child->transform().rotation(), 90, 1e-5);
    // Setting a world position runs the same steps backwards: (0, 0) less (2, 0) is (-2, 0),
    // turned back it is (0, 2), and halved it is (0, 1).
    child->transform().setPosition({0, 0});
    EXPECT_NEAR(child->transform().localPosition().x, 0, 1e-5);
    EXPECT_NEAR(child->transform().localPosition().y, 1, 1e-5);
    // Reparenting keeps the world pose.
    child->transform().setParent(nullptr);
    EXPECT_NEAR(child->transform().position().x, 0, 1e-5);
    // The child never had a scale of its own. Once detached, it must take over the parent's factor
    // of 2 to look the same.
    EXPECT_NEAR(child->transform().lossyScale().x, 2, 1e-5);
}

TEST_F(ObjectModelTest, LongFramesAreClampedAndTimeScaleStopsFixedSteps) {
    world->createObject("a")->addComponent<Recorder>("a");
    step();
    log.clear();
    world->frame(10.0f); // a stall: at most maximumDeltaTime of steps
    long steps = std::count(log.begin(), log.end(), "a.fixedUpdate");
    // The small addition stops a quotient that floating point leaves just under a whole number
    // from being cut down to one step fewer.
    EXPECT_EQ(steps, static_cast<long>(world->time().maximumDeltaTime / 0.02f + 1e-3));
    log.clear();
    world->time().timeScale = 0;
    world->frame(0.1f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.fixedUpdate"), 0);
    // A time scale of zero stops the fixed steps but not the frame: update still runs, with a
    // scaled time of 0 and the unscaled time still at 0.1.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.update"), 1);
    EXPECT_FLOAT_EQ(world->time().deltaTime, 0);
    EXPECT_FLOAT_EQ(world->time().unscaledDeltaTime, 0.1f);
}

TEST_F(ObjectModelTest, SixtyFramesMakeFiftyFixedSteps) {
    // Sixty frames make one second, and each is shorter than a 0.02 step. Some frames therefore
    // run no step, and the time left over has to carry on to the next for the total to reach 50.
    for (int i = 0; i < 60; ++i)
        world->frame(1.0f / 60.0f);
    EXPECT_EQ(world->time().fixedStepCount, 50u);
}

TEST(RandomTest, BoundsFollowTheGamesConvention) {
    Random r(7);
    bool sawMin = false;
    for (int i = 0; i < 20000; ++i) {
        int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3); // upper bound excluded
        sawMin = sawMin || v == 0;
        // The float form may return its upper bound, unlike the integer form above.
        float f = r.range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty integer range gives back its lower bound.
    EXPECT_EQ(r.range(5, 5), 5);
    // Two generators with the same seed must give the same sequence, which repeatable runs depend
    // on.
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}

} // namespace
