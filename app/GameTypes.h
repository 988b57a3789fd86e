#pragma once

#include <memory>

#include "engine/platform/Platform.h"

namespace engine {
class Registry;
class World;
class Platform;
} // namespace engine

// Registers every game behaviour and the engine's own components for scene files.
void registerGameTypes(engine::Registry& registry);

struct GameSetup {
    bool headless = false;
    bool pictures = true; // render frames (windowed, or headless screenshots)
    int width = 1280;
    int height = 720;
    int x = engine::WindowPlace::kCentered; // window position
    int y = engine::WindowPlace::kCentered;
    bool fullscreen = false;
};

// Adds the engine's systems (physics, rendering, animation, tweens, audio) to a world and
// returns the platform that shows its frames (nullptr: none).
std::unique_ptr<engine::Platform> installGameSystems(engine::World& world, const GameSetup& setup);
