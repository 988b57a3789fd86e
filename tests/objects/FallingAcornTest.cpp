// A physical acorn (the "Prefabs/Objects/AcornPhysic" prefab) that falls onto the piggy is taken:
// the piggy's body keeps the acorn's body outside it, and the acorn's centre must still come
// within the take distance.

#include <gtest/gtest.h>

#include "ObjectWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/ClassAcorn.h"
#include "objects/ClassPiggy.h"

using namespace objects_test;

namespace {

class FallingAcorn : public ObjectWorld, public ::testing::WithParamInterface<float> {};

// Dropped from above the piggy, straight or a little to one side: it lands on the piggy's top
// and is taken within two seconds, then eaten.
TEST_P(FallingAcorn, ThatLandsOnThePiggyIsTaken) {
    const float side = GetParam();
    piggy({0, 0});
    engine::GameObject* o = world->instantiate("Prefabs/Objects/AcornPhysic");
    ASSERT_NE(o, nullptr);
    o->transform().setPosition({side, 2.0f, 0});
    ClassAcorn* a = o->getComponent<ClassAcorn>();
    ASSERT_NE(a, nullptr);
    frames(1);
    ASSERT_EQ(ClassAcorn::CountAcornsOnLevel, 1);
    bool taken = false;
    for (int step = 0; step < 100 && !taken; ++step) {
        physicsSteps(1);
        taken = a->isFlying;
    }
    EXPECT_TRUE(taken) << "side " << side;
    physicsSteps(60);
    EXPECT_EQ(ClassAcorn::CountAcornsOnLevel, 0) << "side " << side;
}

INSTANTIATE_TEST_SUITE_P(Drops, FallingAcorn, ::testing::Values(0.0f, 0.25f, -0.3f));

// Resting on a ledge beside the piggy and out of its reach, it stays where it is.
TEST_F(ObjectWorld, AFallingAcornOutOfReachIsNotTaken) {
    piggy({0, 0});
    engine::GameObject* ledge = world->createObject("ledge");
    ledge->transform().setPosition({3, -0.5f, 0});
    ledge->addComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Static);
    ledge->addComponent<engine::BoxCollider2D>()->setSize({2, 0.2f});
    engine::GameObject* o = world->instantiate("Prefabs/Objects/AcornPhysic");
    ASSERT_NE(o, nullptr);
    o->transform().setPosition({3, 1, 0});
    ClassAcorn* a = o->getComponent<ClassAcorn>();
    frames(1);
    physicsSteps(120);
    EXPECT_FALSE(a->isFlying);
    EXPECT_EQ(ClassAcorn::CountAcornsOnLevel, 1);
}

} // namespace
