#pragma once
// A game world for the benchmarks, made the way the game executable makes its own: the game's
// registrations, systems and resource roots, a save file in a temporary folder, and (with
// pictures) the offscreen frame drawn by the software renderer.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "core/GameWorld.h"
#include "core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/store/PreferenceStore.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

inline double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A folder of the benchmark's own under the system's temporary folder.
inline std::filesystem::path scratch(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("trufflo-bench-" + name);
    std::filesystem::create_directories(dir);
    return dir;
}

struct GameBench {
    engine::Registry registry;
    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Platform> platform;

    explicit GameBench(bool pictures, int width = 1280, int height = 720) {
        store = engine::PreferenceStore::open(scratch("save") / "save.db");
        registerGameTypes(registry);
        world = std::make_unique<engine::World>(registry, 1);
        world->setPreferences(store.get());
        setGameWorld(world.get());
        Prefs::setStore(store.get());
        world->screen() = {width, height};
        world->resources().addRoot(std::filesystem::path(TRUFFLO_DATA_DIR) / "resources");
        world->resources().addRoot(std::filesystem::path(TRUFFLO_GENERATED_DIR) / "resources");
        world->scenes().loadFile(std::filesystem::path(TRUFFLO_DATA_DIR) / "build.json");
        GameSetup setup;
        setup.headless = true;
        setup.pictures = pictures;
        setup.width = width;
        setup.height = height;
        platform = installGameSystems(*world, setup);
        world->renderEnabled = pictures && platform;
    }
    ~GameBench() {
        setGameWorld(nullptr);
        Prefs::setStore(nullptr);
        world.reset();
        platform.reset();
    }
    GameBench(const GameBench&) = delete;
    GameBench& operator=(const GameBench&) = delete;

    // One frame the way the game's loop runs it.
    void frame(float dt = 1.0f / 60.0f) {
        world->input().beginFrame();
        world->frame(dt);
        if (platform)
            platform->present(*world);
    }
};

// The level scenes of the build list that have a file, in build order.
inline std::vector<std::string> shippedLevels(engine::World& world) {
    std::vector<std::string> out;
    for (int i = 0; i < world.scenes().count(); ++i)
        if (const std::string* name = world.scenes().nameAt(i))
            if (name->rfind("Level_", 0) == 0 && world.scenes().exists(*name))
                out.push_back(*name);
    return out;
}

} // namespace bench
