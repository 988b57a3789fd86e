#pragma once
// A world for the start-up, menu and selector tests: the engine's and the game's
// registrations, a save file in a temporary folder, and the game's scenes (Startup, Menu,
// Selector) with empty level scenes only for the levels a test asks for. The game's statics are
// put back to their program-start values around every test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "support/GameTestWorld.h"

namespace menus_test {

class MenuWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh world whose build list is the game's; level N has a scene when N is in `levels`.
    engine::World& makeWorld(const std::set<int>& levels = {1}, bool audio = true);
    void frames(int count);
    // Frames until the fader is idle (at most 200).
    void untilFadeEnds();
    // The pointer pressed and released at a world point of the main camera, a frame each.
    void pressAt(engine::Vec2 worldPoint);
    void releaseAt(engine::Vec2 worldPoint);
    void tapAt(engine::Vec2 worldPoint);

    engine::PreferenceStore& store() { return save_->store(); }
    std::filesystem::path dataDir() const { return save_->path(); }

    std::unique_ptr<engine::Registry> registry;
    std::unique_ptr<engine::World> world;

private:
    std::unique_ptr<TestSaveFolder> save_;
};

} // namespace menus_test
