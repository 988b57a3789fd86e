// Hazards and triggers, and the jump platform: daisies take turns, wind streaks fade once when
// their fan stops, the switched wall follows its plank's tilt, a contact wakes a body, the
// "no" sign shows once, and a jump platform ignores taps while it jumps.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BreakableWorld.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/gadgets/ClassFan.h"
#include "objects/gadgets/ClassJumpPlatform.h"
#include "objects/hazards/ClassRomashka.h"
#include "objects/hazards/ClassVetrinka.h"
#include "objects/hazards/ClassWakeUpFromBee.h"
#include "objects/hazards/ClassWallForBeeIfNoWater.h"
#include "objects/hazards/ClassZapret.h"

using namespace objects_test;

namespace {

// Plays single hazards and the jump platform through taps, held pointers and physics steps, then
// checks their flags, their motion and whether they are still in the world. Objects a component
// depends on, such as a collider, a plank or an object to follow, are made by the test and
// assigned before the first frame or step runs. Removal is checked through a Ref or through
// streaks, after enough frames for it to take effect.
class Hazards : public BreakableWorld {
protected:
    // An object waiting to be destroyed can still be listed among the fan's children, so pending
    // ones are left out and only live streaks are returned.
    std::vector<ClassVetrinka*> streaks(engine::GameObject& fan) {
        std::vector<ClassVetrinka*> out;
        for (engine::Transform* t : fan.transform().children())
            if (auto* v = t->gameObject().getComponent<ClassVetrinka>())
                if (!t->gameObject().isDestroyPending())
                    out.push_back(v);
        return out;
    }
};

TEST_F(Hazards, DaisiesTurnOppositeWaysInTurn) {
    // Cours is static and shared by all daisies, so it is set to a known value first. From 1, the
    // first daisy must get -1 and the second 1.
    ClassRomashka::Cours = 1;
    auto* first = prefab("Prefabs/Objects/Gadgets/Romashka", {0, 0}).getComponent<ClassRomashka>();
    // A frame runs between the two prefabs so that the first daisy takes its direction before the
    // second exists.
    frames(1);
    auto* second = prefab("Prefabs/Objects/Gadgets/Romashka", {1, 0}).getComponent<ClassRomashka>();
    frames(10);
    EXPECT_EQ(first->turning(), -1);
    EXPECT_EQ(second->turning(), 1);
    EXPECT_LT(first->transform().rotation(), 0);
    EXPECT_GT(second->transform().rotation(), 0);
}

TEST_F(Hazards, WindStreaksOfAStoppedFanFadeOutOnceAndGo) {
    engine::GameObject& fan = prefab("Prefabs/Objects/Gadgets/Fan", {3, 0});
    frames(2);
    tap({3, -0.78f}); // a tap does not start it
    EXPECT_TRUE(streaks(fan).empty());
    // The press and the pull are separate frames. The pull of 0.5 to the left is what starts the
    // fan, and the pointer stays down while streaks are made.
    world->input().beginFrame();
    world->input().pointerDown(world->mainCamera()->worldToScreen({3, -0.78f}));
    world->frame(1.0f / 60.0f);
    world->input().beginFrame();
    world->input().pointerMove(world->mainCamera()->worldToScreen({2.5f, -0.78f}));
    world->frame(1.0f / 60.0f);
    physicsSteps(12);
    std::vector<ClassVetrinka*> made = streaks(fan);
    ASSERT_GE(made.size(), 2u);
    for (ClassVetrinka* v : made)
        EXPECT_GT(v->transform().localPosition().x, fan.getComponent<ClassFan>()->xVetrinkaDestroy);
    world->input().beginFrame();
    world->input().pointerUp(world->mainCamera()->worldToScreen({2.5f, -0.78f}));
    world->frame(1.0f / 60.0f);
    frames(1);
    // The list is taken afresh, since a streak collected earlier may have been removed in the
    // meantime.
    for (ClassVetrinka* v : streaks(fan))
        EXPECT_TRUE(v->isFading());
    frames(40);
    EXPECT_TRUE(streaks(fan).empty()) << "faded out and removed";
}

TEST_F(Hazards, TheSwitchedWallStandsUnlessItsPlankTurnsAnticlockwise) {
    engine::GameObject* wall = world->createObject("wall");
    auto* box = wall->addComponent<engine::BoxCollider2D>();
    engine::GameObject* plank = world->createObject("plank");
    auto* sw = wall->addComponent<ClassWallForBeeIfNoWater>();
    sw->coll = box;
    sw->doska = plank;
    struct Case {
        float angle;
        bool wall;
    };
    // Only the sign of the tilt matters, not its size: 12 and 170 open the wall, while 0, -12 and
    // -170 keep it. The angle must therefore be read as signed; taken as 190, -170 would count as
    // anticlockwise.
    for (Case c :
         {Case{0, true}, Case{12, false}, Case{-12, true}, Case{170, false}, Case{-170, true}}) {
        plank->transform().setRotation(c.angle);
        physicsSteps(1);
        EXPECT_EQ(box->enabled(), c.wall) << c.angle;
    }
}

TEST_F(Hazards, AContactWakesTheBody) {
    spy({3, 0}); // what the moving body runs into
    BlowSpy& hit = spy({0, 0});
    bodyOf(hit).setVelocity({5, 0});
    auto* waker = hit.gameObject().addComponent<ClassWakeUpFromBee>();
    // Stands well away from the moving pair, so nothing touches it and only the waker can rouse
    // it.
    BlowSpy& target = spy({-3, 3});
    waker->body = &bodyOf(target);
    frames(2);
    // Put to sleep after the first frames and checked at once, so that being awake at the end
    // proves a change.
    bodyOf(target).sleep();
    ASSERT_FALSE(bodyOf(target).isAwake());
    physicsSteps(60);
    EXPECT_TRUE(bodyOf(target).isAwake()) << "woken by the hit's first contact";
}

TEST_F(Hazards, TheNoSignShowsOnceAndFollowsItsObject) {
    engine::GameObject& follow = *world->createObject("follow");
    follow.transform().setPosition({1, 2, 0});
    engine::GameObject& sign = prefab("Prefabs/Objects/Gadgets/Zapret", {0, 0});
    auto* zapret = sign.getComponent<ClassZapret>();
    zapret->lookObj = &follow;
    frames(1);
    EXPECT_FALSE(sign.activeSelf()) << "hidden until played";
    zapret->playAnimate();
    EXPECT_TRUE(sign.activeSelf());
    zapret->playAnimate(); // shown already: nothing
    frames(1);
    // The followed object is at y 2 and the sign sits 1.5 above it, which gives 3.5.
    EXPECT_NEAR(sign.transform().position().y, 3.5f, 1e-4f);
    engine::Ref<engine::GameObject> ref = &sign;
    world->destroy(&follow);
    frames(2);
    EXPECT_FALSE(ref) << "gone with its object";
}

TEST_F(Hazards, AJumpPlatformIgnoresTapsWhileItJumpsAndComesHome) {
    engine::GameObject& o = prefab("Prefabs/Objects/Gadgets/JumpPlatform", {0, -2});
    frames(2);
    auto* jump = o.findChild("base")->getComponent<ClassJumpPlatform>();
    engine::GameObject* platform = o.findChild("platform");
    float home = platform->transform().position().y;
    tap({0.4f, -1.8f});
    EXPECT_TRUE(jump->isStartJump);
    frames(3);
    // Three frames in, the platform is still on its way. Either flag is accepted, as it may be
    // rising or already coming down.
    tap({0.4f, -1.8f});
    EXPECT_TRUE(jump->isStartJump || jump->isStartDown) << "the second tap changed nothing";
    float top = home;
    // The peak is gathered frame by frame, because after 120 frames the platform is home again and
    // its height no longer shows the jump.
    for (int i = 0; i < 120; ++i) {
        frames(1);
        top = std::max(top, platform->transform().position().y);
    }
    EXPECT_GT(top, home + 0.9f);
    EXPECT_FALSE(jump->isStartJump || jump->isStartDown);
    EXPECT_NEAR(platform->transform().position().y, home, 0.06f) << "back home";
}

} // namespace

namespace {

TEST_F(Hazards, RefusedValuesAreReportedAndTheGadgetStaysSafe) {
    engine::GameObject& fan = prefab("Prefabs/Objects/Gadgets/Fan", {3, 0});
    // Both bad values are set before any frame runs. The fan's is replaced by 0.25, while the
    // platform's zero speed stays and is dealt with when it is tapped.
    fan.getComponent<ClassFan>()->amplitudeSwitch = -1;
    engine::GameObject& j = prefab("Prefabs/Objects/Gadgets/JumpPlatform", {-3, -2});
    auto* jump = j.findChild("base")->getComponent<ClassJumpPlatform>();
    jump->speedMove = 0;
    frames(2);
    EXPECT_EQ(fan.getComponent<ClassFan>()->amplitudeSwitch, 0.25f);
    // The same spot on the prefab as in the jump test, 0.4 right and 0.2 up from its origin: {-3,
    // -2} becomes {-2.6, -1.8}.
    tap({-2.6f, -1.8f});
    EXPECT_FALSE(jump->isStartJump) << "a jump that could never end is not started";
}

} // namespace
