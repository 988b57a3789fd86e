// Frame time of the sandbox scene with 500 extra sprites at 1280 x 720, drawn by the software
// renderer into the offscreen frame (the headless screenshot path). Reports the median frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

struct Sandbox {
    engine::Registry registry;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Platform> platform;

    Sandbox(int extras, float rotatedShare, bool translucent) {
        registerGameTypes(registry);
        world = std::make_unique<engine::World>(registry);
        world->resources().addRoot(std::filesystem::path(TRUFFLO_DATA_DIR) / "resources");
        world->resources().addRoot(std::filesystem::path(TRUFFLO_GENERATED_DIR) / "resources");
        world->scenes().loadFile(std::filesystem::path(TRUFFLO_DATA_DIR) / "build.json");
        GameSetup setup;
        setup.headless = true;
        setup.pictures = true;
        platform = installGameSystems(*world, setup);
        world->renderEnabled = true;
        world->loadSceneNow("Sandbox");

        const char* sprites[] = {"Sprites/Sandbox/acorn", "Sprites/Sandbox/star",
                                 "Sprites/Sandbox/peg", "Sprites/Sandbox/cloud"};
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> x(-6.2f, 6.2f), y(-3.4f, 3.4f), unit(0, 1);
        for (int i = 0; i < extras; ++i) {
            engine::GameObject* o = world->createObject("extra" + std::to_string(i));
            o->transform().setPosition({x(rng), y(rng), 0});
            o->transform().setLocalScale({0.3f + 0.4f * unit(rng), 0.3f + 0.4f * unit(rng), 1});
            if (unit(rng) < rotatedShare)
                o->transform().setLocalRotation(360 * unit(rng));
            auto* r = o->addComponent<engine::SpriteRenderer>();
            r->setSprite(sprites[i % 4]);
            r->sortingOrder = i % 7;
            float alpha = 0.6f + 0.4f * unit(rng);
            if (translucent) // a tint other than opaque white takes SDL's slower blend
                r->color.a = alpha;
        }
        for (int i = 0; i < 10; ++i) // rasterise every sprite once before timing
            world->frame(1.0f / 60.0f);
    }
};

void frames(benchmark::State& state, int extras, float rotatedShare, bool translucent) {
    Sandbox sandbox(extras, rotatedShare, translucent);
    if (!sandbox.platform) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        sandbox.world->frame(1.0f / 60.0f);
        sandbox.platform->present(*sandbox.world);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_frame_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["extra_sprites"] = extras;
}

// The scene as it is (for reference).
void BM_SandboxAlone(benchmark::State& state) {
    frames(state, 0, 0, false);
}
// Upright, opaque: the common case (copies with alpha blending only).
void BM_Sandbox500(benchmark::State& state) {
    frames(state, 500, 0, false);
}
// Every extra sprite with its own alpha.
void BM_Sandbox500Translucent(benchmark::State& state) {
    frames(state, 500, 0, true);
}
// A third of them rotated (rope links, falling bodies): filtered rotated copies.
void BM_Sandbox500ThirdRotated(benchmark::State& state) {
    frames(state, 500, 1.0f / 3, false);
}

BENCHMARK(BM_SandboxAlone)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_Sandbox500)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_Sandbox500Translucent)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_Sandbox500ThirdRotated)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

BENCHMARK_MAIN();
