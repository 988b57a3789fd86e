// The kids edition plays the easy levels: on a level with objects marked "hide for easy" (a
// thorn pit, a spike bed), those objects are gone, and the level is still won by its replay
// (its kids replay, Level_N-kids.json, where the easy variant needs other moves).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HudWorld.h"
#include "core/ClassBaseObject.h"
#include "core/ClassFlags.h"
#include "engine/core/GameObject.h"
#include "engine/input/Replay.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/SortKey.h"
#include "level/ClassLevelController.h"

namespace {

const std::filesystem::path kData = TRUFFLO_DATA_DIR;

// The shipped levels whose scene marks something for the easy levels.
std::vector<int> levelsWithEasyVariants() {
    std::vector<int> levels;
    for (int n = 1; n <= 79; ++n) {
        std::ifstream in(kData / "scenes" / ("Level_" + std::to_string(n) + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().find("\"isHideForEasy\": true") != std::string::npos)
            levels.push_back(n);
    }
    return levels;
}

class EasyLevel : public hud_test::HudWorld, public ::testing::WithParamInterface<int> {};

TEST_P(EasyLevel, ItsMarkedObjectsAreGoneAndItsReplayWinsIt) {
    const int level = GetParam();
    ClassFlags::IsKids = true; // before the level loads: the kids edition plays easy levels
    makeWorld(/*audio=*/false, /*physics=*/true);
    world->system<engine::PhysicsSystem>()->pickOrder = [](const engine::GameObject& o) {
        return engine::renderSortKey(o);
    };
    useGameScenes();
    // What an earlier level of this process left behind, as a fresh game start has it.
    ClassLevelController::clearLevelLeftovers();
    ASSERT_TRUE(world->loadSceneNow("Level_" + std::to_string(level)));

    const std::string name = "Level_" + std::to_string(level);
    std::filesystem::path file = kData / "replays" / (name + "-kids.json");
    if (!std::filesystem::exists(file))
        file = kData / "replays" / (name + ".json");
    std::string error;
    auto replay = engine::Replay::load(file, error);
    ASSERT_TRUE(replay) << error;

    uint64_t frame = 0;
    const auto step = [&] {
        world->input().beginFrame();
        replay->apply(*world, frame++);
        world->frame(1.0f / 60.0f);
    };
    step();
    step();
    int hidden = 0, marked = 0;
    for (const auto& object : world->objects()) // the hidden ones too
        object->forEachComponent<ClassBaseObject>([&](ClassBaseObject* o) {
            if (o->isHideForEasy) {
                ++marked;
                hidden += !object->activeSelf();
            }
        });
    EXPECT_GT(marked, 0);
    EXPECT_EQ(hidden, marked) << "every marked object is gone in the easy level";

    const uint64_t limit = replay->lastFrame() + 900;
    while (frame < limit && ClassLevelController::LevelController &&
           !ClassLevelController::LevelController->isLevelPassed &&
           !ClassLevelController::LevelController->isLevelLose)
        step();
    ASSERT_TRUE(ClassLevelController::LevelController);
    EXPECT_TRUE(ClassLevelController::LevelController->isLevelPassed)
        << file << " does not win the easy level";
}

INSTANTIATE_TEST_SUITE_P(Levels, EasyLevel, ::testing::ValuesIn(levelsWithEasyVariants()),
                         [](const auto& testCase) {
                             return "Level_" + std::to_string(testCase.param);
                         });

TEST(EasyLevels, SomeHardLevelsHaveAnEasyVariant) {
    EXPECT_GE(levelsWithEasyVariants().size(), 3u);
}

} // namespace
