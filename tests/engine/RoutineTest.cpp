// Routines and scheduled calls: every wait kind, time scale 0, stopping, owners going away.

#include <gtest/gtest.h>

#include "TestWorld.h"

using namespace engine;

namespace {

// Each routine raises its counter only after its wait, so a counter tells how many waits have
// ended and not how many began.
class Waiter : public Behaviour {
public:
    int fixedSteps = 0, frames = 0, scaledDone = 0, realDone = 0, childDone = 0, afterChild = 0;
    int calls = 0;
    bool finishedLong = false;

    Routine countFixed(int n) {
        for (int i = 0; i < n; ++i) {
            co_await nextFixedStep();
            ++fixedSteps;
        }
    }
    Routine countFrames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await nextFrame();
            ++frames;
        }
    }
    Routine waitScaled(float s) {
        co_await seconds(s);
        ++scaledDone;
    }
    Routine waitReal(float s) {
        co_await realSeconds(s);
        ++realDone;
    }
    Routine child() {
        co_await seconds(0.1f);
        ++childDone;
    }
    // Awaits another routine directly, without startRoutine(), so its counter can rise only once
    // the child has finished.
    Routine parent() {
        co_await child();
        ++afterChild;
    }
    Routine longWait() {
        co_await seconds(1.0f);
        finishedLong = true;
    }
    Routine deactivateSelf() {
        co_await nextFrame();
        gameObject().setActive(false);
        co_await nextFrame();
        finishedLong = true; // never reached
    }
    void tick() { ++calls; }
};

struct RoutineTest : ::testing::Test {
    Registry registry;
    std::unique_ptr<World> world;
    Waiter* w = nullptr;
    void SetUp() override {
        registerCoreTypes(registry);
        registry.add<Waiter>("Waiter").method("tick", &Waiter::tick);
        world = std::make_unique<World>(registry);
        w = world->createObject("w")->addComponent<Waiter>();
        // One frame runs before each test, so the component is already started and 1/60 s has been
        // spent, less than one 0.02 s fixed step.
        world->frame(1.0f / 60);
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            world->frame(dt);
    }
};

TEST_F(RoutineTest, EachWaitKindResumesOnItsOwnClock) {
    w->startRoutine(w->countFixed(5));
    w->startRoutine(w->countFrames(5));
    w->startRoutine(w->waitScaled(0.1f));
    // Together with the frame from SetUp, 7/60 s or about 0.117 s has passed, enough for five
    // fixed steps but not for a sixth.
    frames(6); // 0.1 s at 60 fps: 5 physics steps, 6 frames
    EXPECT_EQ(w->fixedSteps, 5);
    EXPECT_EQ(w->frames, 5);
    EXPECT_EQ(w->scaledDone, 1);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsAndPhysicsStepsOnly) {
    w->startRoutine(w->countFixed(3));
    w->startRoutine(w->countFrames(3));
    w->startRoutine(w->waitScaled(0.05f));
    w->startRoutine(w->waitReal(0.05f));
    world->time().timeScale = 0;
    // Ten frames are about 0.167 s of real time, so the real wait of 0.05 s ends although the
    // scaled clock stands still.
    frames(10);
    EXPECT_EQ(w->fixedSteps, 0);
    EXPECT_EQ(w->scaledDone, 0);
    EXPECT_EQ(w->frames, 3);
    EXPECT_EQ(w->realDone, 1);
    world->time().timeScale = 1;
    // Four frames add about 0.067 s of scaled time, enough for the 0.05 s wait and for three fixed
    // steps.
    frames(4);
    EXPECT_EQ(w->scaledDone, 1);
    EXPECT_EQ(w->fixedSteps, 3);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    w->startRoutine(w->parent());
    // Three frames are 0.05 s, half of the child's wait. The five that follow bring the total to
    // about 0.133 s, past its end.
    frames(3);
    EXPECT_EQ(w->childDone, 0);
    EXPECT_EQ(w->afterChild, 0);
    frames(5);
    EXPECT_EQ(w->childDone, 1);
    EXPECT_EQ(w->afterChild, 1);
    EXPECT_EQ(world->routineCount(), 0u);
}

TEST_F(RoutineTest, StopOneStopAllAndDeactivation) {
    RoutineId a = w->startRoutine(w->countFrames(100));
    w->startRoutine(w->countFixed(100));
    frames(2);
    // The id stops this one routine only; the fixed-step routine beside it keeps counting.
    w->stopRoutine(a);
    int framesAtStop = w->frames;
    frames(3);
    EXPECT_EQ(w->frames, framesAtStop);
    EXPECT_GT(w->fixedSteps, 0);

    w->startRoutine(w->longWait());
    w->gameObject().setActive(false); // deactivation ends every routine of the object
    // The count is zero without another frame: deactivation removes the routines at once.
    EXPECT_EQ(world->routineCount(), 0u);
    w->gameObject().setActive(true);
    // 120 frames are two seconds, twice the long wait, so a routine revived by the reactivation
    // would have finished.
    frames(120);
    EXPECT_FALSE(w->finishedLong);
}

TEST_F(RoutineTest, DisablingTheBehaviourKeepsItsRoutines) {
    w->startRoutine(w->waitScaled(0.05f));
    // Unlike deactivating the object, this leaves the routine running: five frames, about 0.083 s,
    // complete the 0.05 s wait.
    w->setEnabled(false);
    frames(5);
    EXPECT_EQ(w->scaledDone, 1);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsCleanly) {
    w->startRoutine(w->deactivateSelf());
    // The routine is still executing when its own object is deactivated, so it has to be removed
    // without being resumed from its second wait.
    frames(5);
    EXPECT_FALSE(w->gameObject().activeSelf());
    EXPECT_FALSE(w->finishedLong);
    EXPECT_EQ(world->routineCount(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirDestroyedOwner) {
    w->startRoutine(w->longWait());
    world->destroy(&w->gameObject());
    frames(1);
    EXPECT_EQ(world->routineCount(), 0u);
    frames(100); // nothing resumes into freed memory
}

TEST_F(RoutineTest, ScheduledCallsRepeatAndCancel) {
    w->invoke("tick", 0.1f);
    // Five frames are about 0.083 s and seven about 0.117 s, on either side of the 0.1 s delay.
    frames(5);
    EXPECT_EQ(w->calls, 0);
    frames(2);
    EXPECT_EQ(w->calls, 1);

    w->calls = 0;
    w->invokeRepeating("tick", 0, 0.1f);
    frames(31); // about half a second: calls at 0, 0.1, ... 0.5
    EXPECT_EQ(w->calls, 6);
    EXPECT_TRUE(w->isInvoking("tick"));
    w->cancelInvoke("tick");
    EXPECT_FALSE(w->isInvoking("tick"));
    // Another half second would bring five more calls if the cancel had not worked.
    frames(30);
    EXPECT_EQ(w->calls, 6);
}

TEST_F(RoutineTest, ScheduledCallsFreezeAtTimeScaleZero) {
    w->invoke("tick", 0.05f);
    world->time().timeScale = 0;
    // Half a second of real time passes here without using up any of the 0.05 s delay. Four frames
    // at scale 1 then cover it.
    frames(30);
    EXPECT_EQ(w->calls, 0);
    world->time().timeScale = 1;
    frames(4);
    EXPECT_EQ(w->calls, 1);
}

} // namespace
