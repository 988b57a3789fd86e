// The rope sandbox scene played with its replay: two ropes drawn, one cut, a third being drawn.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RopeWorld.h"
#include "engine/input/Replay.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassRope.h"
#include "ropes/ClassRopeObject.h"

using namespace ropes_test;

namespace {

class SandboxReplay : public RopeWorld {
protected:
    ClassRopeObject& named(const char* name) {
        engine::GameObject* o = world->find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->getComponent<ClassRopeObject>();
    }
    void playUntil(engine::Replay& replay, uint64_t frame) {
        while (world->time().frameCount < frame) {
            world->input().beginFrame();
            replay.apply(*world, world->time().frameCount);
            world->frame(1.0f / 60.0f);
        }
    }
};

} // namespace

TEST_F(SandboxReplay, DrawsTwoRopesAndCutsOne) {
    makeWorld();
    ASSERT_TRUE(world->scenes().loadFile(std::filesystem::path(TRUFFLO_DATA_DIR) / "build.json"));
    ASSERT_TRUE(world->loadSceneNow("RopeSandbox"));
    std::string error;
    auto replay = engine::Replay::load(
        std::filesystem::path(TRUFFLO_DATA_DIR) / "replays" / "RopeSandbox.json", error);
    ASSERT_TRUE(replay) << error;

    ClassRopeObject& pegLeft = named("pegLeft");
    ClassRopeObject& pegTop = named("pegTop");
    ClassRopeObject& pegRight = named("pegRight");
    ClassRopeObject& swing = named("swing");
    ClassRopeObject& ball = named("ball");
    ClassRopeObject& kinematic = named("kinematic");

    playUntil(*replay, 30);
    EXPECT_TRUE(ball.isJoinedWith(&pegTop)); // the ready rope, tied as the level starts
    playUntil(*replay, 250);
    EXPECT_TRUE(swing.isJoinedWith(&pegLeft));
    playUntil(*replay, 500);
    EXPECT_TRUE(kinematic.isJoinedWith(&ball));
    EXPECT_EQ(ropes().size(), 3u);
    playUntil(*replay, 600);
    EXPECT_FALSE(swing.isJoinedWith(&pegLeft)); // cut
    EXPECT_FALSE(pegLeft.isHasRope);
    EXPECT_TRUE(kinematic.isJoinedWith(&ball));
    EXPECT_TRUE(ball.isJoinedWith(&pegTop));
    EXPECT_EQ(ropes().size(), 2u);
    // The last press is held: a rope is being drawn from the right peg, and the kinematic
    // anchor within reach flashes.
    playUntil(*replay, replay->lastFrame() + 120);
    ClassControlRopes* control = ClassControlRopes::ControlRopes.get();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->cutObjRope);
    EXPECT_EQ(control->cutObjRope->firstObject.get(), &pegRight);
    EXPECT_TRUE(kinematic.isAvailableToBeSecond);
    EXPECT_FALSE(pegTop.isAvailableToBeSecond);
}
