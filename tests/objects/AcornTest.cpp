// The acorn: the reach of a piggy, several taken at once, flight to a dying piggy, the
// lifetime count with its 50,000 award, and an acorn eaten after the level was lost.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectWorld.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ClassLevelController.h"
#include "objects/ClassAcorn.h"
#include "objects/ClassPiggy.h"

using namespace objects_test;

namespace {

// Long enough for any flight from within reach and the 16 steps of eating.
constexpr int kStepsToEat = 60;

class AcornTest : public ObjectWorld {};

struct ReachCase {
    float distance;
    bool taken;
};

class AcornReach : public AcornTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(AcornReach, TakenOnlyCloserThanTheReach) {
    const ReachCase c = GetParam();
    piggy({0, 0});
    // Off the axis, so the plane distance is what counts.
    ClassAcorn& a = acorn({c.distance * 0.6f, c.distance * 0.8f});
    frames(1);
    physicsSteps(1);
    EXPECT_EQ(a.isFlying, c.taken) << c.distance;
}

INSTANTIATE_TEST_SUITE_P(Distances, AcornReach,
                         ::testing::Values(ReachCase{0.59f, true}, ReachCase{0.6f, false},
                                           ReachCase{0.2f, true}, ReachCase{1.5f, false}));

TEST_F(AcornTest, TwoAcornsInReachAreTakenInTheSameStepAndBothEaten) {
    piggy({0, 0});
    ClassAcorn& a = acorn({0.4f, 0});
    ClassAcorn& b = acorn({-0.3f, 0.3f});
    frames(1);
    EXPECT_EQ(ClassAcorn::CountAcornsOnLevel, 2);
    physicsSteps(1);
    EXPECT_TRUE(a.isFlying);
    EXPECT_TRUE(b.isFlying);
    physicsSteps(kStepsToEat);
    EXPECT_EQ(ClassAcorn::CountAcornsOnLevel, 0);
    EXPECT_EQ(ClassAcorn::GetCountEated(), 2);
    EXPECT_EQ(ClassAcorn::ArrAcorns.size(), 0u);
}

TEST_F(AcornTest, AcornFlyingToADyingPiggyFadesUncounted) {
    ClassPiggy& p = piggy({0, 0});
    engine::Ref<engine::GameObject> a = &acorn({0.55f, 0}).gameObject();
    frames(1);
    physicsSteps(1);
    ASSERT_TRUE(a->getComponent<ClassAcorn>()->isFlying);
    p.startDie();
    physicsSteps(kStepsToEat);
    frames(60); // the fade runs in 0.03 s steps
    EXPECT_FALSE(a) << "the acorn faded out and was destroyed";
    EXPECT_EQ(ClassAcorn::GetCountEated(), 0);
    EXPECT_EQ(ClassAcorn::CountAcornsOnLevel, 1);
}

TEST_F(AcornTest, EatenAfterALossCountsInTheLifetimeTotalOnly) {
    piggy({0, 0});
    ClassAcorn& near = acorn({0.3f, 0});
    acorn({3, 3}); // out of reach: the level would not be won by the first
    frames(1);
    physicsSteps(1);
    ASSERT_TRUE(near.isFlying);
    controller().acornLose();
    ASSERT_TRUE(controller().isLevelLose);
    physicsSteps(kStepsToEat); // paused, but the taken acorn is still eaten
    EXPECT_EQ(ClassAcorn::GetCountEated(), 1);
    EXPECT_EQ(ClassAcorn::CountAcornsOnLevel, 2);
}

struct AwardCase {
    int before;       // stored lifetime count
    int alreadyGiven; // stored "IS_GET_50000"
    int eaten;
    int awards;
};

class AcornAward : public AcornTest, public ::testing::WithParamInterface<AwardCase> {};

TEST_P(AcornAward, FiftyThousandthAcornAwardsOnce) {
    const AwardCase c = GetParam();
    Prefs::setInt(ClassAcorn::COUNT_EATED_ACORNS, c.before);
    Prefs::setInt(ClassAcorn::IS_GET_50000, c.alreadyGiven);
    std::vector<std::string> awarded;
    ClassAcorn::MakeAchiByName = [&](const std::string& name) { awarded.push_back(name); };
    for (int i = 0; i < c.eaten; ++i)
        ClassAcorn::AddCountEated();
    EXPECT_EQ(static_cast<int>(awarded.size()), c.awards);
    for (const std::string& name : awarded)
        EXPECT_EQ(name, "EAT_50000");
    EXPECT_EQ(ClassAcorn::GetCountEated(), c.before + c.eaten);
    EXPECT_EQ(Prefs::getInt(ClassAcorn::IS_GET_50000), c.awards + c.alreadyGiven > 0 ? 1 : 0);
    EXPECT_EQ(ClassAcorn::CountAcornsEatedOnLevelForAchi, c.eaten);
}

INSTANTIATE_TEST_SUITE_P(Counts, AcornAward,
                         ::testing::Values(AwardCase{49999, 0, 1, 1}, AwardCase{49999, 0, 3, 1},
                                           AwardCase{49998, 0, 1, 0}, AwardCase{49999, 1, 1, 0},
                                           AwardCase{50000, 0, 2, 0}));

TEST_F(AcornTest, RealEatingTakesTheCountToTheAward) {
    Prefs::setInt(ClassAcorn::COUNT_EATED_ACORNS, 49999);
    int awards = 0;
    ClassAcorn::MakeAchiByName = [&](const std::string&) { ++awards; };
    piggy({0, 0});
    acorn({0.3f, 0});
    frames(1);
    physicsSteps(kStepsToEat);
    EXPECT_EQ(ClassAcorn::GetCountEated(), 50000);
    EXPECT_EQ(awards, 1);
}

} // namespace

namespace {

TEST_F(AcornTest, PhysicalAcornInReachIsTakenAndLosesItsBody) {
    engine::log::Capture logged;
    piggy({0, 0});
    engine::GameObject* o = world->createObject("acorn");
    // Out of reach for its first frame, so its body can be looked at before it is taken.
    o->transform().setPosition({3, 0, 0});
    engine::Ref<engine::Rigidbody2D> body = o->addComponent<engine::Rigidbody2D>();
    body->setGravityScale(0);
    o->addComponent<engine::CircleCollider2D>()->setRadius(0.05f);
    o->addComponent<engine::SpriteRenderer>()->setSprite("Sprites/Objects/acorn");
    o->addComponent<engine::DistanceJoint2D>(); // held to the ground, as a bubble's or a pin's
    ClassAcorn* a = o->addComponent<ClassAcorn>();
    a->isPhysic = true;
    frames(1);
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(a->isFlying);
    body->setPosition({0.5f, 0});
    physicsSteps(1);
    ASSERT_TRUE(a->isFlying);
    frames(1);
    EXPECT_EQ(o->getComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_EQ(o->getComponent<engine::Collider2D>(), nullptr);
    // Its joints go with the body, not left to look for one.
    frames(3);
    EXPECT_EQ(o->getComponent<engine::Joint2D>(), nullptr);
    EXPECT_EQ(logged.count("has a joint but no Rigidbody2D"), 0);
}

} // namespace
