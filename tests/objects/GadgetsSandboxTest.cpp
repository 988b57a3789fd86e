// The "Gadgets" sandbox played with its replay: the knob slid left runs the fan, which blows
// its ball off the shelf; the drag platform is pulled past the end of its rail and stops at
// the rail's limit; the jump platform launches its ball; the valve's plank turns; a quarter
// turn of the winch pays its rope out; a tap on the bolt drops its ball into the kill
// zone, which removes it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ObjectWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Replay.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/SortKey.h"
#include "objects/gadgets/ClassFan.h"
#include "ropes/ClassRotateRope.h"

using namespace objects_test;

namespace {

class GadgetsSandbox : public ObjectWorld {
protected:
    engine::Vec3 at(const char* name) const { return world->find(name)->transform().position(); }
};

TEST_F(GadgetsSandbox, TheReplayOperatesEveryGadgetAndReachesItsEndState) {
    world->system<engine::PhysicsSystem>()->pickOrder = [](const engine::GameObject& o) {
        return engine::renderSortKey(o);
    };
    ASSERT_TRUE(world->scenes().loadFile(std::filesystem::path(TRUFFLO_DATA_DIR) / "build.json"));
    ASSERT_TRUE(world->loadSceneNow("Gadgets"));
    std::string error;
    auto replay = engine::Replay::load(
        std::filesystem::path(TRUFFLO_DATA_DIR) / "replays" / "Gadgets.json", error);
    ASSERT_TRUE(replay) << error;

    float ballX = at("fanBall").x;
    float platformX = at("move/platform").x;
    playUntil(*replay, 60);
    EXPECT_TRUE(world->find("fan")->getComponent<ClassFan>()->isStart) << "the knob is held left";
    playUntil(*replay, 160);
    EXPECT_FALSE(world->find("fan")->getComponent<ClassFan>()->isStart) << "let go";
    EXPECT_LT(at("fanBall").x, ballX - 1.5f) << "blown away";

    float jumpY = at("jumpBall").y;
    playUntil(*replay, 185);
    EXPECT_GT(at("jumpBall").y, jumpY + 0.8f) << "launched by the jump platform";

    playUntil(*replay, 300);
    EXPECT_NEAR(at("move/platform").x, platformX + 1.2f, 0.08f) << "held at the rail's end";

    playUntil(*replay, 370);
    EXPECT_GT(std::abs(world->find("valve/plank")->transform().rotation()), 2.0f);

    auto* winch = world->find("winch/crank")->getComponent<ClassRotateRope>();
    ASSERT_FALSE(winch->isNoForeSelect) << "the ready rope is tied to the winch's anchor";
    playUntil(*replay, 425);
    EXPECT_NEAR(winch->distanceGo, 90, 0.5f) << "a quarter turn anticlockwise";

    ASSERT_NE(world->find("boltBall"), nullptr);
    playUntil(*replay, replay->events().back().frame + 1);
    EXPECT_EQ(world->find("boltBall"), nullptr) << "fell into the kill zone";
    EXPECT_NE(world->find("jumpBall"), nullptr);
}

} // namespace
