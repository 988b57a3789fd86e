// The "Breakables" sandbox played with its replay: a tap bursts the bubble, which lets its stone
// fall and breaks the glass block beside it; that block's blow breaks the ice block, whose blow
// breaks the last glass block and the crate on it. The crate in the fire burns down; the
// showcase on the shelf stays.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ObjectWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Replay.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/SortKey.h"
#include "objects/ClassDestroyObjects.h"
#include "objects/ClassPuzyr.h"

using namespace objects_test;

namespace {

class BreakablesSandbox : public ObjectWorld {
protected:
    bool exists(const char* name) const { return world->find(name) != nullptr; }
};

TEST_F(BreakablesSandbox, TheReplayBurstsTheBubbleAndTheChainBreaksEveryBlockInIt) {
    // Presses go to the topmost collider as the game draws them.
    world->system<engine::PhysicsSystem>()->pickOrder = [](const engine::GameObject& o) {
        return engine::renderSortKey(o);
    };
    ASSERT_TRUE(world->scenes().loadFile(std::filesystem::path(TRUFFLO_DATA_DIR) / "build.json"));
    ASSERT_TRUE(world->loadSceneNow("Breakables"));
    std::string error;
    auto replay = engine::Replay::load(
        std::filesystem::path(TRUFFLO_DATA_DIR) / "replays" / "Breakables.json", error);
    ASSERT_TRUE(replay) << error;
    const char* chain[] = {"glass1", "ice1", "glass2", "glass2top"};

    uint64_t tap = replay->events().front().frame;
    playUntil(*replay, tap);
    for (const char* name : chain)
        EXPECT_TRUE(exists(name)) << name << " before the tap";
    ASSERT_TRUE(exists("bubble"));
    float stoneY = world->find("stone")->transform().position().y;
    EXPECT_TRUE(world->find("showGlassCracked")->getComponent<ClassDestroyObjects>()->isCrakStart);

    playUntil(*replay, tap + 6);
    EXPECT_FALSE(exists("bubble"));
    playUntil(*replay, tap + 120);
    for (const char* name : chain)
        EXPECT_FALSE(exists(name)) << name << " after the chain";
    EXPECT_LT(world->find("stone")->transform().position().y, stoneY - 0.5f) << "let go";
    EXPECT_FALSE(exists("woodInFire")) << "burnt down";
    for (const char* name :
         {"showWood", "showGlass", "showIce", "showWoodCracked", "showGlassCracked",
          "showIceCracked", "showBall", "bubbleShow", "massArea"})
        EXPECT_TRUE(exists(name)) << name;
}

} // namespace
