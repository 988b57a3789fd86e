// Every shipped level under random pointer input: presses anywhere on the screen, drags and
// swipes, for 2400 frames with several seeds, played by the real game executable. No run may
// crash or hang, and each ends in one of a level's outcomes (won, lost, or still going) with no
// more acorns eaten than the level holds.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLevel = 79; // every level file that is there is played
constexpr int kFrames = 2400;
constexpr unsigned kSeeds[] = {11, 23, 47};
// Seconds one run may take before it counts as a hang (sanitizer builds are slow).
constexpr int kHangSeconds = 600;

// A pointer script of random presses: each holds for a while, moving in a straight or jittery
// line (a drag to another place, or a fast swipe), then lets go.
std::string randomReplay(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> x(-7.5f, 7.5f), y(-4.2f, 4.2f), jitter(-0.3f, 0.3f);
    std::uniform_int_distribution<int> pause(5, 90), hold(2, 60);
    std::string events;
    auto add = [&](int frame, const char* type, float px, float py) {
        events += std::string(events.empty() ? "" : ",\n") +
                  "{\"frame\": " + std::to_string(frame) + ", \"type\": \"" + type +
                  "\", \"x\": " + std::to_string(px) + ", \"y\": " + std::to_string(py) + "}";
    };
    for (int frame = pause(rng); frame < kFrames - 100;) {
        float fromX = x(rng), fromY = y(rng), toX = x(rng), toY = y(rng);
        int frames = hold(rng);
        add(frame, "down", fromX, fromY);
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            add(frame + i, "move", fromX + (toX - fromX) * t + jitter(rng) * (i % 3 == 0),
                fromY + (toY - fromY) * t + jitter(rng) * (i % 3 == 0));
        }
        add(frame + frames + 1, "up", toX, toY);
        frame += frames + 1 + pause(rng);
    }
    return "{\"version\": 1, \"events\": [\n" + events + "\n]}\n";
}

struct GameRun {
    int level = 0;
    unsigned seed = 0;
    fs::path dir;
    FILE* pipe = nullptr;
    std::string output;
    int exitCode = -1;
};

void start(GameRun& run) {
    run.dir =
        fs::temp_directory_path() / ("trufflo-random-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(run.level) + "-" + std::to_string(run.seed));
    fs::create_directories(run.dir);
    std::ofstream(run.dir / "replay.json") << randomReplay(run.seed * 1000 + run.level);
    const std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout " + std::to_string(kHangSeconds) +
        " " + TRUFFLO_EXE + " --headless --level " + std::to_string(run.level) + " --frames " +
        std::to_string(kFrames) + " --seed " + std::to_string(run.seed) + " --replay " +
        (run.dir / "replay.json").string() + " --data-dir " + (run.dir / "data").string() + " 2>&1";
    run.pipe = ::popen(command.c_str(), "r");
}

void finish(GameRun& run) {
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), run.pipe))
        run.output.append(buffer.data(), n);
    const int status = ::pclose(run.pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::error_code ec;
    fs::remove_all(run.dir, ec);
}

TEST(RandomInput, EveryShippedLevelEndsInOneOfItsOutcomes) {
    std::vector<GameRun> runs;
    std::vector<int> shipped;
    for (int level = 1; level <= kMaxLevel; ++level)
        if (fs::exists(fs::path(TRUFFLO_DATA_DIR) / "scenes" /
                       ("Level_" + std::to_string(level) + ".json")))
            shipped.push_back(level);
    ASSERT_GE(shipped.size(), 10u) << "the shipped levels are found";
    for (int level : shipped)
        for (unsigned seed : kSeeds) {
            GameRun& run = runs.emplace_back();
            run.level = level;
            run.seed = seed;
        }
    // A few at a time: each run is one process.
    const size_t parallel = std::max(2u, std::thread::hardware_concurrency() / 2);
    for (size_t first = 0; first < runs.size(); first += parallel) {
        const size_t last = std::min(runs.size(), first + parallel);
        for (size_t i = first; i < last; ++i)
            start(runs[i]);
        for (size_t i = first; i < last; ++i)
            finish(runs[i]);
    }
    const std::regex summary("level (\\d+): (won|lost|none)(?: at frame (\\d+))?, acorns (\\d+) "
                             "of (\\d+)");
    for (const GameRun& run : runs) {
        const std::string what =
            "level " + std::to_string(run.level) + ", seed " + std::to_string(run.seed) + "\n";
        EXPECT_EQ(run.exitCode, 0) << what << run.output;
        EXPECT_NE(run.output.find("trufflo: " + std::to_string(kFrames) + " frames"),
                  std::string::npos)
            << what << run.output;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(run.output, m, summary)) << what << run.output;
        EXPECT_EQ(std::stoi(m[1]), run.level) << what;
        const int eaten = std::stoi(m[4]), total = std::stoi(m[5]);
        EXPECT_GE(total, 1) << what << run.output;
        EXPECT_LE(eaten, total) << what << run.output;
        if (m[2] == "won") {
            EXPECT_EQ(eaten, total) << "a won level has eaten every acorn\n" << what;
        }
        if (m[3].matched) {
            EXPECT_LT(std::stoi(m[3]), kFrames) << what;
        }
    }
}

} // namespace
