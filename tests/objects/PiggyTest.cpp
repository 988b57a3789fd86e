// The piggy: fright held back while eating or rejoicing, death on spikes (posted once, a
// physics step after the touch, one joint) and death off the screen (posted at once).

#include <gtest/gtest.h>

#include <string>

#include "ObjectWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/ClassPiggy.h"

using namespace objects_test;

namespace {

class PiggyTest : public ObjectWorld {
protected:
    engine::Rigidbody2D& bodyOf(ClassPiggy& p) {
        return *p.gameObject().getComponent<engine::Rigidbody2D>();
    }
};

struct FrightCase {
    const char* playing; // animation playing before the fast step ("" for none)
    bool frightened;
};

// Joins the world fixture with the parameter interface, so one test body can use both piggy() and
// GetParam().
class PiggyFright : public PiggyTest, public ::testing::WithParamInterface<FrightCase> {};

TEST_P(PiggyFright, FastPiggyIsFrightenedUnlessEatingOrRejoicing) {
    const FrightCase c = GetParam();
    ClassPiggy& p = piggy({0, 0});
    frames(1);
    // Tests the first character: for "" it is the terminator, so that case stops the current
    // animation instead of playing one.
    if (*c.playing)
        p.playAnim(c.playing);
    else
        p.stopJustAnimation();
    p.isLockBaseAnim = true; // no idle clip gets in between
    bodyOf(p).wakeUp();
    // 7 is above the 5.5 that the slow test stays under, so the speed alone would frighten the
    // piggy and the clip decides the result. The body has to be woken first because the piggy
    // starts asleep.
    bodyOf(p).setVelocity({7, 0});
    physicsSteps(1);
    EXPECT_EQ(p.isAnimIspugNow, c.frightened) << c.playing;
    // When fright is held back, the clip that was playing must still be the current one; a cleared
    // name would fail too.
    EXPECT_EQ(p.nameAnimPlaing, c.frightened ? ClassPiggy::ispug : std::string(c.playing));
}

INSTANTIATE_TEST_SUITE_P(Animations, PiggyFright,
                         ::testing::Values(FrightCase{"", true}, FrightCase{"eating", false},
                                           FrightCase{"radost", false},
                                           FrightCase{"uzhas", false}));

TEST_F(PiggyTest, SlowPiggyIsNotFrightened) {
    ClassPiggy& p = piggy({0, 0});
    frames(1);
    p.stopJustAnimation();
    p.isLockBaseAnim = true;
    bodyOf(p).wakeUp();
    bodyOf(p).setVelocity({5, 0}); // below 5.5
    physicsSteps(1);
    EXPECT_FALSE(p.isAnimIspugNow);
}

TEST_F(PiggyTest, SpikesKillOnceOneStepAfterTheTouch) {
    // Both counters exist before the piggy does, so an event posted too early would be counted as
    // well.
    BusCount died(ClassPiggy::PIGGY_DIED);
    BusCount stuck(ClassPiggy::EVENT_COLLIDE_KOLUCH);
    // The top of the box is at y -1.05, below the piggy at 0, so it has to fall before it touches.
    spikes({0, -1.2f}, {4, 0.3f});
    ClassPiggy& p = piggy({0, 0});
    frames(1);
    bodyOf(p).setGravityScale(1);
    bodyOf(p).wakeUp();
    // One step at a time, so the loop ends in the very step of the touch and the checks below can
    // tell that step from the next. The cap of 200 keeps a miss from looping forever.
    for (int i = 0; i < 200 && !p.isOnShipNow(); ++i)
        physicsSteps(1);
    ASSERT_TRUE(p.isOnShipNow()) << "the piggy never reached the spikes";
    EXPECT_EQ(died.count(), 0) << "not in the step of the touch";
    EXPECT_FALSE(p.isDieStart);
    // The two events come apart: EVENT_COLLIDE_KOLUCH is already out in the step of the touch,
    // PIGGY_DIED follows one step later.
    EXPECT_EQ(stuck.count(), 1);
    physicsSteps(1);
    EXPECT_EQ(died.count(), 1);
    EXPECT_TRUE(p.isDieStart);
    // Touching again changes nothing.
    p.startDieFromKolls(nullptr);
    // Thirty more steps on the spikes give a repeated post or a second joint time to show up.
    physicsSteps(30);
    EXPECT_EQ(died.count(), 1);
    EXPECT_EQ(stuck.count(), 1);
    EXPECT_EQ(p.gameObject().getComponents<engine::FixedJoint2D>().size(), 1u);
}

TEST_F(PiggyTest, LeavingTheScreenKillsAtOnce) {
    BusCount died(ClassPiggy::PIGGY_DIED);
    // The level's limits are twice the visible half-sizes (7.6 x 4.275 at 1280 x 720).
    ClassPiggy& p = piggy({0, -8.4f});
    frames(1);
    bodyOf(p).wakeUp();
    // The lower limit is 2 * 4.275 = 8.55, so the piggy starts 0.15 inside it and at 3 units a
    // second crosses it after about 0.05 s.
    bodyOf(p).setVelocity({0, -3});
    EXPECT_EQ(died.count(), 0);
    // Stops as soon as the death is posted, so the height read below is the one at which the piggy
    // was frozen.
    for (int i = 0; i < 10 && died.count() == 0; ++i)
        physicsSteps(1);
    EXPECT_EQ(died.count(), 1);
    EXPECT_TRUE(p.isDieStart);
    EXPECT_TRUE(p.isLive) << "the piggy stays";
    // A kinematic body ignores gravity and contacts but would still drift with a velocity left on
    // it; the comparison of y after 20 steps rules that out.
    EXPECT_TRUE(bodyOf(p).isKinematic());
    const float y = p.gameObject().transform().position().y;
    physicsSteps(20);
    EXPECT_EQ(died.count(), 1);
    EXPECT_FLOAT_EQ(p.gameObject().transform().position().y, y) << "frozen where it left";
}

} // namespace
