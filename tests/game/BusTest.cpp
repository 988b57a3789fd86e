// The event bus: registration without duplicates, removal, and posting that re-reads the list
// before every call.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SpineWorld.h"
#include "core/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "level/ClassLevelController.h"
#include "objects/ClassPiggy.h"

namespace {

using Bus = NotificationCenter;

// A subscriber that records its calls in a shared log and may run an action while called.
struct Listener {
    std::string name;
    // Borrowed, not owned: the log has to outlive any post that can still reach this listener.
    std::vector<std::string>* log;
    std::function<void(Listener&)> action;

    void handle(engine::Object*) {
        log->push_back(name);
        // The name is logged before the action runs, so a handler that removes itself or throws
        // still leaves its trace in the log.
        if (action)
            action(*this);
    }
    // The pair holds this listener's address, so the listener must not move while it is
    // registered. Each call builds a new pair that compares equal to the earlier ones, and that
    // equality lets removeCallback find the entry.
    Bus::callback cb() { return {this, &Listener::handle}; }
};

class BusTest : public ::testing::Test {
protected:
    // All tests share the one bus behind getI(), so it is emptied on both sides of a test. A pair
    // left behind would point at a listener on the stack of a finished test.
    void SetUp() override { bus().clearCallbacks(); }
    void TearDown() override { bus().clearCallbacks(); }
    static Bus& bus() { return Bus::getI(); }
    std::vector<std::string> log;
};

TEST_F(BusTest, PostingAnUnregisteredNameDoesNothingAndCreatesNoEntry) {
    bus().postNotification("NEVER_REGISTERED", nullptr);
    EXPECT_FALSE(bus().hasEntry("NEVER_REGISTERED"));
    Listener a{"a", &log, {}};
    // Removing under an unknown name must not create an entry either, which a plain operator[]
    // lookup in a map would do.
    bus().removeCallback("NEVER_REGISTERED", a.cb());
    EXPECT_FALSE(bus().hasEntry("NEVER_REGISTERED"));
}

TEST_F(BusTest, SamePairRegisteredTwiceIsCalledOnceAndOneRemovalLeavesNone) {
    Listener a{"a", &log, {}};
    bus().addCallback("E", a.cb());
    bus().addCallback("E", a.cb());
    bus().postNotification("E", nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"a"});

    bus().removeCallback("E", a.cb());
    EXPECT_EQ(bus().countCallbacks("E"), 0u);
    EXPECT_TRUE(bus().hasEntry("E")) << "an emptied entry stays in the table";
    bus().postNotification("E", nullptr);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(BusTest, EqualityTakesBothTargetAndMethod) {
    struct Two {
        int first = 0, second = 0;
        void one(engine::Object*) { ++first; }
        void other(engine::Object*) { ++second; }
    } t, u;
    // Three different pairs: one target with two methods, and one method with two targets. If the
    // comparison ignored either half, one of them would be dropped as a duplicate and its counter
    // would stay 0.
    bus().addCallback("E", {&t, &Two::one});
    bus().addCallback("E", {&t, &Two::other});
    bus().addCallback("E", {&u, &Two::one});
    bus().postNotification("E", nullptr);
    EXPECT_EQ(t.first, 1);
    EXPECT_EQ(t.second, 1);
    EXPECT_EQ(u.first, 1);
    // Removal compares both halves as well: only the pair with other goes, so the second post
    // raises t.first to 2 and leaves t.second at 1.
    bus().removeCallback("E", {&t, &Two::other});
    bus().postNotification("E", nullptr);
    EXPECT_EQ(t.first, 2);
    EXPECT_EQ(t.second, 1);
}

TEST_F(BusTest, HandlerRemovingItselfMakesTheNextOneSkipThatPost) {
    Listener a{"a", &log, {}};
    Listener b{"b", &log, {}};
    Listener c{"c", &log, {}};
    a.action = [&](Listener& self) {
        bus().removeCallback(ClassLevelController::EVENT_MOUSE_DOWN, self.cb());
    };
    for (Listener* l : {&a, &b, &c})
        bus().addCallback(ClassLevelController::EVENT_MOUSE_DOWN, l->cb());

    // The post walks the live list by position. a runs at index 0 and removes itself, the list
    // becomes b, c, and the walk goes on at index 1, which is now c. b misses this post only.
    bus().postNotification(ClassLevelController::EVENT_MOUSE_DOWN, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"})) << "b moved into a's place";
    log.clear();
    bus().postNotification(ClassLevelController::EVENT_MOUSE_DOWN, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c"}));
}

TEST_F(BusTest, OfTwoSelfRemovingOneShotsOnlyTheFirstRunsPerPost) {
    Listener a{"a", &log, {}};
    Listener b{"b", &log, {}};
    auto oneShot = [&](Listener& self) { bus().removeCallback("CLICK", self.cb()); };
    a.action = b.action = oneShot;
    bus().addCallback("CLICK", a.cb());
    bus().addCallback("CLICK", b.cb());
    // a runs at index 0 and leaves, b slides into index 0, and the walk finds the end at index 1.
    // Each post therefore uses up one of them: first a, then b, then nothing is left to call.
    bus().postNotification("CLICK", nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    bus().postNotification("CLICK", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    bus().postNotification("CLICK", nullptr);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(BusTest, CallbackAddedDuringAPostRunsLaterInTheSamePost) {
    Listener late{"late", &log, {}};
    Listener a{"a", &log, {}};
    // The end of the list is read again before each call, so an entry appended at index 1 while
    // index 0 is running is still reached.
    a.action = [&](Listener&) { bus().addCallback("E", late.cb()); };
    bus().addCallback("E", a.cb());
    bus().postNotification("E", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
}

TEST_F(BusTest, NamesCompareByContent) {
    Listener a{"a", &log, {}};
    bus().addCallback(ClassPiggy::PIGGY_DIED, a.cb());
    // Built at run time so that its characters lie at another address than the constant's: a match
    // on pointers would fail here. Case counts too, so the lower-case post below calls nobody.
    std::string built = std::string("PIGGY_") + "DIED";
    bus().postNotification(built, nullptr);
    bus().postNotification("piggy_died", nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST_F(BusTest, TheSenderReachesTheHandler) {
    engine::Object sender;
    engine::Object* received = nullptr;
    struct Catch {
        engine::Object** out;
        void handle(engine::Object* s) { *out = s; }
    } catcher{&received};
    bus().addCallback("E", {&catcher, &Catch::handle});
    bus().postNotification("E", &sender);
    EXPECT_EQ(received, &sender);
}

TEST_F(BusTest, AFailingHandlerEndsThePost) {
    Listener a{"a", &log, [](Listener&) { throw std::runtime_error("handler failed"); }};
    Listener b{"b", &log, {}};
    bus().addCallback("E", a.cb());
    bus().addCallback("E", b.cb());
    // The exception passes through postNotification to the caller and the walk ends there, so b,
    // next in the list, is not reached.
    EXPECT_THROW(bus().postNotification("E", nullptr), std::runtime_error);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

// A scene object destroyed without unsubscribing keeps its place in the list but is not
// called (calling it would touch freed memory).
class BusSubscriberTest : public spine_test::SpineWorld {};

// A component belongs to the world, unlike a Listener on the test's stack, so it can be destroyed
// while the bus still holds its pair.
struct CountingBehaviour : engine::Behaviour {
    int calls = 0;
    void handle(engine::Object*) { ++calls; }
};

TEST_F(BusSubscriberTest, DestroyedSubscriberIsSkippedAndKeepsItsPlace) {
    makeWorld();
    auto* gone = world->createObject("gone")->addComponent<CountingBehaviour>();
    auto* stays = world->createObject("stays")->addComponent<CountingBehaviour>();
    Bus& bus = Bus::getI();
    bus.addCallback("E", {gone, &CountingBehaviour::handle});
    bus.addCallback("E", {stays, &CountingBehaviour::handle});
    world->destroy(&gone->gameObject());
    // Gives the world a frame to carry out the destruction before the post. From here on gone must
    // not be read.
    frames(1);
    bus.postNotification("E", nullptr);
    EXPECT_EQ(stays->calls, 1);
    // The count covers places in the list, not living targets: it stays 2 although one handler
    // ran. Since the place is kept, the entries behind it do not shift.
    EXPECT_EQ(bus.countCallbacks("E"), 2u);
}

} // namespace
