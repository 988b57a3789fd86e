// A frame of game logic plus the software renderer at 1280 x 720 drawing into the offscreen
// frame (the headless screenshot path), against the 16.7 ms of a 60 Hz frame: the menu, the
// level selector, every shipped level, and the sandbox scene with 500 extra sprites (upright,
// translucent, a third rotated, all of them moving); then each level with a winning replay in
// data/replays played from its first frame. Prints the median frame and the 95th percentile of
// each case, and for the standing cases whether the last frame has the pixels of the same frame
// drawn plainly (no still layer, no changed rectangles, no kept stretches), the played levels'
// last frame too; for the played
// levels the frame split into logic (up to the end of late update) and drawing, and the median
// and 95th percentile over every played frame of every level.
// Usage: render_bench [frames per case] [name]   (default 200; name: only the cases whose name
// holds it). With RENDER_BENCH_TRACE set, each played frame is printed: its time, its logic part
// and what the still layer did (draws, draws from the layer, share of the pixels drawn again,
// whether the frame was drawn whole, the layer made again, commands sent).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "engine/Log.h"
#include "engine/input/Replay.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr int kWarmUpFrames = 30;

struct Extra {
    engine::GameObject* object;
    engine::Vec3 start;
};

std::vector<Extra> addSprites(engine::World& world, int count, float rotatedShare,
                              bool translucent) {
    std::vector<Extra> out;
    const char* sprites[] = {"Sprites/Sandbox/acorn", "Sprites/Sandbox/star", "Sprites/Sandbox/peg",
                             "Sprites/Sandbox/cloud"};
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> x(-6.2f, 6.2f), y(-3.4f, 3.4f), unit(0, 1);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* o = world.createObject("extra" + std::to_string(i));
        engine::Vec3 at{x(rng), y(rng), 0};
        o->transform().setPosition(at);
        out.push_back({o, at});
        o->transform().setLocalScale({0.3f + 0.4f * unit(rng), 0.3f + 0.4f * unit(rng), 1});
        if (unit(rng) < rotatedShare)
            o->transform().setLocalRotation(360 * unit(rng));
        auto* r = o->addComponent<engine::SpriteRenderer>();
        r->setSprite(sprites[i % 4]);
        r->sortingOrder = i % 7;
        float alpha = 0.6f + 0.4f * unit(rng);
        if (translucent) // a tint other than opaque white
            r->color.a = alpha;
    }
    return out;
}

// Marks where the frame's logic ends (after every late update); added after the game's systems,
// so its hook runs last in its phase.
struct PhaseProbe : engine::System {
    bench::Clock::time_point logicDone;
    void lateUpdate(engine::World&) override { logicDone = bench::Clock::now(); }
};

struct Case {
    std::string name;
    std::string scene;
    int extras = 0;
    float rotatedShare = 0;
    bool translucent = false;
    bool moving = false; // the extra sprites drift every frame
    std::filesystem::path replay =
        {}; // played from the level's first frame instead of standing still
};

struct Result {
    double medianMs = 0;
    double p95Ms = 0;
    size_t commands = 0, fromLayer = 0;    // of the last frame
    double redrawnShare = 1;               // of the last frame's pixels
    int samePixels = -1;                   // 1: as drawn plainly, 0: not, -1: not checked
    size_t differing = 0;                  // pixels that differ from the plain drawing
    int maxDifference = 0;                 // the most a channel of one differs
    std::vector<double> frames{}, logic{}; // played levels: every timed frame, and its logic part
};

double percentile(std::vector<double> v, int percent) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() * size_t(percent) / 100];
}

// The world's frame drawn again, as it stands, with and without the renderer's shortcuts: how
// many pixels differ, and by how much at most in one channel.
struct PixelDiff {
    bool sameSize = false;
    size_t differing = 0;
    int maxDifference = 0;
};
PixelDiff compareWithPlain(bench::GameBench& game) {
    auto* render = game.world->system<engine::RenderSystem>();
    render->render(*game.world);
    engine::Image fast = render->device().readFrame();
    render->setStillLayer(false);
    render->setScaledCopies(false);
    render->render(*game.world);
    engine::Image plain = render->device().readFrame();
    PixelDiff d;
    d.sameSize = fast.width() == plain.width() && fast.height() == plain.height();
    if (!d.sameSize)
        return d;
    for (int y = 0; y < fast.height(); ++y) {
        const uint8_t* a = fast.bytes() + size_t(y) * size_t(fast.pitch());
        const uint8_t* b = plain.bytes() + size_t(y) * size_t(plain.pitch());
        for (int x = 0; x < fast.width(); ++x) {
            int most = 0;
            for (int k = 0; k < 4; ++k)
                most = std::max(most, std::abs(int(a[4 * x + k]) - int(b[4 * x + k])));
            d.differing += most > 0;
            d.maxDifference = std::max(d.maxDifference, most);
        }
    }
    return d;
}

Result run(const Case& c, int frames) {
    bench::GameBench game(true);
    if (!game.platform) {
        std::fprintf(stderr, "render_bench: no offscreen renderer\n");
        std::exit(1);
    }
    auto* probe = game.world->addSystem<PhaseProbe>();
    game.world->loadSceneNow(c.scene);
    if (!c.replay.empty()) {
        // The winning replay from its first frame: ropes swing and are cut, acorns fly.
        std::string error;
        auto replay = engine::Replay::load(c.replay, error);
        if (!replay) {
            std::fprintf(stderr, "render_bench: %s\n", error.c_str());
            std::exit(1);
        }
        std::vector<double> ms, logic;
        const bool trace = std::getenv("RENDER_BENCH_TRACE") != nullptr;
        const auto& layer = game.world->system<engine::RenderSystem>()->stillLayer();
        uint64_t end = replay->lastFrame() + 60;
        for (uint64_t i = 0; i < end; ++i) {
            auto t0 = bench::Clock::now();
            game.world->input().beginFrame();
            replay->apply(*game.world, game.world->time().frameCount);
            game.world->frame(1.0f / 60.0f);
            game.platform->present(*game.world);
            if (i >= 10) { // the first frames make the level's textures
                ms.push_back(bench::msSince(t0));
                logic.push_back(
                    std::chrono::duration<double, std::milli>(probe->logicDone - t0).count());
                if (trace) {
                    const auto& st = layer.stats();
                    std::printf("    frame %4llu %6.2f ms logic %.2f  draws %3zu still %3zu  "
                                "redrawn %3.0f%%%s%s  issued %zu\n",
                                (unsigned long long)i, ms.back(), logic.back(), st.commands,
                                st.fromLayer, 100.0 * double(st.pixels) / (1280.0 * 720.0),
                                st.partial ? "" : " whole", st.rebuilt ? " rebuilt" : "",
                                st.issued);
                }
            }
        }
        const auto& stats = game.world->system<engine::RenderSystem>()->stillLayer().stats();
        Result r{bench::median(ms), percentile(ms, 95), stats.commands, stats.fromLayer};
        r.redrawnShare = double(stats.pixels) / (1280.0 * 720.0);
        PixelDiff diff = compareWithPlain(game); // the picture the changed rectangles made
        r.samePixels = diff.sameSize && diff.differing == 0;
        r.differing = diff.differing;
        r.maxDifference = diff.maxDifference;
        r.frames = ms;
        r.logic = logic;
        return r;
    }
    std::vector<Extra> extras = addSprites(*game.world, c.extras, c.rotatedShare, c.translucent);
    auto drift = [&](int frame) {
        if (!c.moving)
            return;
        for (size_t k = 0; k < extras.size(); ++k) {
            float t = 0.05f * float(frame) + float(k);
            engine::Vec3 p = extras[k].start;
            extras[k].object->transform().setPosition({p.x + 0.3f * std::sin(t), p.y, 0});
        }
    };
    for (int i = 0; i < kWarmUpFrames; ++i) { // every sprite rasterised before timing
        drift(i);
        game.frame();
    }
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        auto t0 = bench::Clock::now();
        drift(kWarmUpFrames + i);
        game.frame();
        ms.push_back(bench::msSince(t0));
    }
    const auto& stats = game.world->system<engine::RenderSystem>()->stillLayer().stats();
    std::sort(ms.begin(), ms.end());
    Result r{bench::median(ms), ms[ms.size() * 95 / 100], stats.commands, stats.fromLayer};
    r.redrawnShare = double(stats.pixels) / (1280.0 * 720.0);
    PixelDiff diff = compareWithPlain(game);
    r.samePixels = diff.sameSize && diff.differing == 0;
    r.differing = diff.differing;
    r.maxDifference = diff.maxDifference;
    return r;
}

} // namespace

int main(int argc, char** argv) {
    engine::log::setLevel(engine::log::Level::Warn);
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    std::string filter = argc > 2 ? argv[2] : "";
    std::vector<Case> cases = {{"Menu", "Menu"}, {"Selector", "Selector"}};
    std::vector<std::string> levels;
    {
        bench::GameBench probe(false);
        levels = bench::shippedLevels(*probe.world);
    }
    for (const std::string& level : levels)
        cases.push_back({level, level});
    for (const std::string& level : levels) {
        auto replay = std::filesystem::path(TRUFFLO_DATA_DIR) / "replays" / (level + ".json");
        if (std::filesystem::exists(replay))
            cases.push_back({level + " played", level, 0, 0, false, false, replay});
    }
    cases.push_back({"Sandbox", "Sandbox"});
    cases.push_back({"Sandbox + 500 sprites", "Sandbox", 500});
    cases.push_back({"Sandbox + 500 translucent", "Sandbox", 500, 0, true});
    cases.push_back({"Sandbox + 500, a third rotated", "Sandbox", 500, 1.0f / 3});
    cases.push_back({"Sandbox + 500 rotated, moving", "Sandbox", 500, 1.0f / 3, false, true});
    cases.push_back({"Sandbox + 500 upright, moving", "Sandbox", 500, 0, false, true});

    std::printf("frame of logic + software render at 1280x720 (median of %d frames)\n", frames);
    double worstLevel = 0, worstPlayed = 0;
    std::vector<double> played, playedLogic, levelP95;
    for (const Case& c : cases) {
        if (c.name.find(filter) == std::string::npos)
            continue;
        Result r = run(c, frames);
        double m = r.medianMs;
        if (c.scene.rfind("Level_", 0) == 0)
            worstLevel = std::max(worstLevel, m);
        char differ[96] = "";
        if (r.samePixels == 0)
            std::snprintf(differ, sizeof differ,
                          "; %zu PIXELS DIFFER from the plain drawing, by up to %d", r.differing,
                          r.maxDifference);
        std::printf("  %-32s %6.2f ms  %.3f of 16.7 ms  95%% under %6.2f ms  (%zu of %zu draws "
                    "kept as still, %.0f%% of the pixels drawn again%s)",
                    c.name.c_str(), m, m / kBudgetMs, r.p95Ms, r.fromLayer, r.commands,
                    100 * r.redrawnShare,
                    r.samePixels < 0   ? ""
                    : r.samePixels > 0 ? "; pixels as drawn plainly"
                                       : differ);
        if (!c.replay.empty()) {
            worstPlayed = std::max(worstPlayed, r.p95Ms);
            levelP95.push_back(r.p95Ms);
            played.insert(played.end(), r.frames.begin(), r.frames.end());
            playedLogic.insert(playedLogic.end(), r.logic.begin(), r.logic.end());
            std::printf("  logic %.2f / %.2f ms", bench::median(r.logic), percentile(r.logic, 95));
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    if (!played.empty())
        std::printf("  every played frame of %zu levels: median %.2f ms, 95%% under %.2f ms (logic "
                    "%.2f / %.2f ms); the levels' 95th percentiles: median %.2f ms, highest %.2f "
                    "ms\n",
                    levelP95.size(), bench::median(played), percentile(played, 95),
                    bench::median(playedLogic), percentile(playedLogic, 95),
                    bench::median(levelP95), worstPlayed);
    std::printf("  slowest level %.2f ms (target <= 4 ms; while played, 95%% of frames under "
                "%.2f ms); 500 sprites a third rotated: target <= 8 ms\n",
                worstLevel, worstPlayed);
    return 0;
}
