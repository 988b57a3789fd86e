#pragma once
// A world for the piggy and the acorn: the game's registrations, physics, animation, silent
// audio, a save file of its own, a main camera, a level controller (the limits of the screen
// and the count of the level's acorns) and the shared statics put back around every test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Replay.h"
#include "engine/store/PreferenceStore.h"
#include "support/BusCount.h"
#include "support/GameTestWorld.h"

class ClassAcorn;
class ClassLevelController;
class ClassPiggy;

namespace objects_test {

using ::BusCount;

class ObjectWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The real piggy prefab at `at`; without gravity and asleep as a level starts.
    ClassPiggy& piggy(engine::Vec2 at);
    // A fixed acorn (no body) at `at`.
    ClassAcorn& acorn(engine::Vec2 at);
    // A static box tagged "ship".
    void spikes(engine::Vec2 at, engine::Vec2 size);

    void frames(int count);
    void physicsSteps(int count);
    // Plays `replay` frame by frame, as the game's runner does, until `frame`.
    void playUntil(engine::Replay& replay, uint64_t frame) {
        while (world->time().frameCount < frame) {
            world->input().beginFrame();
            replay.apply(*world, world->time().frameCount);
            world->frame(1.0f / 60.0f);
        }
    }

    ClassLevelController& controller() { return *controller_; }
    engine::PreferenceStore& store() { return save_->store(); }

    std::unique_ptr<engine::Registry> registry;
    std::unique_ptr<engine::World> world;

private:
    std::unique_ptr<TestSaveFolder> save_;
    ClassLevelController* controller_ = nullptr;
};

} // namespace objects_test
