// The piggy's idle cycle: first waits and waits after an animation, which counter is served
// first, counters frozen while an animation plays, the rules that ignore or repeat a stop, joy
// once, a piggy without animator, and the wardrobe numbers handed out in turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "PiggyWorld.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "objects/ClassPiggyAnimation.h"

using namespace piggy_test;

namespace {

class IdleCycle : public PiggyWorld {};

struct WaitRange {
    std::string anim;
    int firstMin, firstMax; // first wait, at start
    int nextMin, nextMax;   // wait after the animation ended
};

const std::vector<WaitRange> kWaits = {
    {"lookUp", 500, 1099, 500, 1099}, {"static", 150, 249, 150, 249},
    {"morganie", 50, 149, 50, 149},   {"uho1", 150, 249, 150, 249},
    {"uho2", 150, 249, 150, 249},     {"hru", 250, 449, 250, 449},
    {"hruhru", 100, 149, 200, 449},   {"glazaUp", 200, 499, 300, 999},
};

const std::array<std::string, 8> kOrder = {"lookUp", "static", "morganie", "uho1",
                                           "uho2",   "hru",    "hruhru",   "glazaUp"};

// Ends the current animation for good (ear twitches may start again on a stop).
void stopForGood(ClassPiggyAnimation& p) {
    for (int i = 0; i < 100 && p.isPlaying; ++i)
        p.stopAnim();
}

} // namespace

TEST_F(IdleCycle, FirstWaitsAndWaitsAfterEachAnimationStayInTheirRanges) {
    makeWorld();
    std::vector<ClassPiggyAnimation*> piggies;
    for (int i = 0; i < 12; ++i) {
        ClassPiggyAnimation& p = piggy();
        p.isLockBaseAnim = true;
        piggies.push_back(&p);
    }
    physicsSteps(1);
    for (const WaitRange& w : kWaits) {
        SCOPED_TRACE(w.anim);
        for (ClassPiggyAnimation* p : piggies) {
            EXPECT_GE(p->idleWait(w.anim), w.firstMin);
            EXPECT_LE(p->idleWait(w.anim), w.firstMax);
        }
        for (int trial = 0; trial < 30; ++trial) {
            ClassPiggyAnimation& p = *piggies[static_cast<size_t>(trial) % piggies.size()];
            p.playAnim(w.anim);
            ASSERT_TRUE(p.isPlaying);
            stopForGood(p);
            EXPECT_GE(p.idleWait(w.anim), w.nextMin);
            EXPECT_LE(p.idleWait(w.anim), w.nextMax);
        }
    }
}

TEST_F(IdleCycle, HruhruWaitsLongerAfterItHasPlayedOnce) {
    makeWorld();
    ClassPiggyAnimation& p = piggy();
    p.isLockBaseAnim = true;
    physicsSteps(1);
    int first = p.idleWait("hruhru");
    EXPECT_LE(first, 149);
    p.playAnim("hruhru");
    p.stopAnim();
    EXPECT_FALSE(p.isPlaying);
    EXPECT_GT(p.idleWait("hruhru"), first);
    EXPECT_GE(p.idleWait("hruhru"), 200);
}

TEST_F(IdleCycle, CounterThatRunsOutFirstPlaysAndOthersFreezeWhileItPlays) {
    makeWorld();
    ClassPiggyAnimation& p = piggy();
    p.isLockBaseAnim = true;
    physicsSteps(1);
    // Every idle step lowers every counter; the first in order of the smallest plays.
    std::string expected;
    int smallest = 1 << 30;
    for (const std::string& name : kOrder)
        if (p.idleWait(name) < smallest) {
            smallest = p.idleWait(name);
            expected = name;
        }
    p.isLockBaseAnim = false;
    physicsSteps(smallest);
    EXPECT_FALSE(p.isPlaying);
    EXPECT_EQ(p.nameAnimPlaing, "");
    physicsSteps(1);
    EXPECT_TRUE(p.isPlaying);
    EXPECT_EQ(p.nameAnimPlaing, expected);
    EXPECT_EQ(p.anim->currentState(), expected);
    std::vector<int> during;
    for (const std::string& name : kOrder)
        during.push_back(p.idleWait(name));
    physicsSteps(2); // shorter than any idle clip
    ASSERT_EQ(p.nameAnimPlaing, expected);
    for (size_t i = 0; i < kOrder.size(); ++i)
        EXPECT_EQ(p.idleWait(kOrder[i]), during[i]) << kOrder[i];
}

TEST_F(IdleCycle, StopDuringTheFirstEatingStepIsIgnored) {
    makeWorld();
    ClassPiggyAnimation& p = piggy();
    p.isLockBaseAnim = true;
    physicsSteps(1);
    p.timerAnimEating = 0;
    p.playAnim("eating");
    p.stopAnim();
    EXPECT_EQ(p.nameAnimPlaing, "eating");
    physicsSteps(1); // eating counts its steps even while the idle cycle is held
    EXPECT_EQ(p.timerAnimEating, 1);
    p.stopAnim();
    EXPECT_TRUE(p.isPlaying);
    physicsSteps(1);
    p.stopAnim();
    EXPECT_FALSE(p.isPlaying);
    EXPECT_EQ(p.nameAnimPlaing, "");
    EXPECT_EQ(p.anim->speed, 0.0f);
}

TEST_F(IdleCycle, EarTwitchRepeatsOnAboutAThirdOfItsStops) {
    makeWorld();
    ClassPiggyAnimation& p = piggy();
    p.isLockBaseAnim = true;
    physicsSteps(1);
    for (const char* ear : {"uho1", "uho2"}) {
        int repeats = 0;
        const int trials = 600;
        for (int i = 0; i < trials; ++i) {
            p.playAnim(ear);
            p.stopAnim();
            if (p.isPlaying) {
                ++repeats;
                EXPECT_EQ(p.nameAnimPlaing, ear);
            }
            stopForGood(p);
        }
        EXPECT_GT(repeats, trials / 5) << ear;
        EXPECT_LT(repeats, trials / 2) << ear;
    }
    // Other animations never repeat.
    p.playAnim("hru");
    p.stopAnim();
    EXPECT_FALSE(p.isPlaying);
}

TEST_F(IdleCycle, JoyPlaysOnceInAPiggysLife) {
    makeWorld();
    ClassPiggyAnimation& p = piggy();
    physicsSteps(1);
    engine::log::Capture log;
    p.isNeedRadost = true;
    physicsSteps(1);
    EXPECT_EQ(p.nameAnimPlaing, "radost");
    EXPECT_FALSE(p.isNeedRadost);
    EXPECT_TRUE(log.contains("1 ClassPiggyAnimation isNeedRadost==true - play"));
    EXPECT_TRUE(log.contains("2 ClassPiggyAnimation radost isPlaying = True"));
    EXPECT_TRUE(log.contains("3 ClassPiggyAnimation radost isPlaying = True"));
    p.stopJustAnimation();
    p.isNeedRadost = true;
    physicsSteps(1);
    EXPECT_NE(p.nameAnimPlaing, "radost");
}

TEST_F(IdleCycle, WithoutAnimatorNothingPlaysAndTheCycleKeepsTrying) {
    makeWorld();
    ClassPiggyAnimation& p = piggy(/*withAnimator=*/false);
    physicsSteps(1);
    int morganie = p.idleWait("morganie");
    p.playAnim("hru");
    EXPECT_FALSE(p.isPlaying);
    EXPECT_EQ(p.nameAnimPlaing, "");
    physicsSteps(160);
    EXPECT_FALSE(p.isPlaying);
    EXPECT_EQ(p.idleWait("morganie"), morganie - 160);
}

TEST_F(IdleCycle, InterruptedGruntPlaysAgainAsSoonAsThePiggyIsIdle) {
    makeWorld();
    ClassPiggyAnimation& p = piggy();
    physicsSteps(1);
    // Run the cycle until the grunt is chosen, serving everything before it.
    for (int i = 0; i < 3000 && p.nameAnimPlaing != "hru"; ++i) {
        physicsSteps(1);
        if (p.isPlaying && p.nameAnimPlaing != "hru")
            stopForGood(p);
    }
    ASSERT_EQ(p.nameAnimPlaing, "hru");
    ASSERT_LT(p.idleWait("hru"), 0);
    p.timerAnimEating = 2;
    p.playAnim("eating");
    physicsSteps(1);
    p.stopAnim();
    ASSERT_FALSE(p.isPlaying);
    physicsSteps(1);
    // The grunt kept its run-out counter; it plays unless a counter before it ran out now.
    EXPECT_LT(p.idleWait("hru"), 0);
    auto firstOut = std::find_if(kOrder.begin(), kOrder.end(),
                                 [&](const std::string& name) { return p.idleWait(name) < 0; });
    ASSERT_NE(firstOut, kOrder.end());
    EXPECT_EQ(p.nameAnimPlaing, *firstOut);
    EXPECT_LE(firstOut - kOrder.begin(), 5); // "hru" or one before it
}

TEST_F(IdleCycle, WardrobeNumbersGoRoundFourAndTheFifthPiggyGetsZero) {
    makeWorld();
    std::vector<ClassPiggyAnimation*> piggies;
    for (int i = 0; i < 5; ++i)
        piggies.push_back(&piggy());
    physicsSteps(1);
    for (size_t i = 0; i + 1 < piggies.size(); ++i)
        EXPECT_EQ(piggies[i + 1]->numID_ForWardRobe, (piggies[i]->numID_ForWardRobe + 1) % 4);
    // Numbers carry over from earlier piggies of the run; the one after a 3 gets 0.
    auto three = std::find_if(piggies.begin(), piggies.begin() + 4,
                              [](ClassPiggyAnimation* p) { return p->numID_ForWardRobe == 3; });
    ASSERT_NE(three, piggies.begin() + 4);
    EXPECT_EQ((*(three + 1))->numID_ForWardRobe, 0);
    EXPECT_EQ(piggies[4]->numID_ForWardRobe, piggies[0]->numID_ForWardRobe);
}
