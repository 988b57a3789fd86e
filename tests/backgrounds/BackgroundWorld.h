#pragma once
// The smallest worlds for the level backgrounds: the engine's and the game's registrations,
// optional physics, silent audio and an off-screen renderer, the game's data, and the statics
// these classes share put back around every test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

class TestMesh;

namespace backgrounds_test {

struct WorldOptions {
    int width = 1280;
    int height = 720;
    bool physics = false;
    bool audio = false;
    bool render = false; // an off-screen renderer, for the photo
};

class BackgroundWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::World& makeWorld(const WorldOptions& options = {});
    engine::Camera& addCamera(float orthographicSize, engine::Vec2 at = {});
    // A rock outlined by `points` (closed or not as given), with a static body of its own when
    // asked.
    TestMesh& addRock(const std::string& name, const std::vector<engine::Vec2>& points,
                      bool withBody = false);
    // A falling ball of radius 0.2.
    engine::GameObject& addBall(engine::Vec2 at);

    void frames(int count);
    void physicsSteps(int count);

    std::unique_ptr<engine::Registry> registry;
    std::unique_ptr<engine::World> world;
};

} // namespace backgrounds_test
