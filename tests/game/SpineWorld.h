#pragma once
// A small world for the game's framework: the engine's registrations and the game's, a save
// file in a temporary folder, the game's world accessor set, and the game's statics put back
// to their program-start values around every test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "support/GameTestWorld.h"

namespace spine_test {

struct WorldOptions {
    bool audio = false;   // the audio system (silent backend)
    bool physics = false; // the physics system
    int width = 1280;
    int height = 720;
};

class SpineWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh world (replacing the previous one); the game's accessor points at it.
    engine::World& makeWorld(const WorldOptions& options = {});

    // Build list of the test scenes under tests/data/spine/scenes: index 0 "Startup",
    // 1..79 "Level_1".., then "Menu", "Selector", "Shop", "Loading", "Alternative".
    void useTestScenes();

    // Frames of 1/60 s.
    void frames(int count);
    // Frames until this many more physics steps have run.
    void physicsSteps(int count);
    uint64_t fixedSteps() const { return world->time().fixedStepCount; }

    engine::PreferenceStore& store() { return save_->store(); }

    std::unique_ptr<engine::Registry> registry;
    std::unique_ptr<engine::World> world;

private:
    std::unique_ptr<TestSaveFolder> save_;
};

} // namespace spine_test
