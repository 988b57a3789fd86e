// Every shipped level played by the real game executable: its replay wins it, and with no
// input it is not won within 1800 frames. The shipped levels are those of the build list whose
// scene exists.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kLevelCount = 79;

// Build indices 1..79 of data/build.json whose scene file exists.
std::vector<int> shippedLevels() {
    const std::filesystem::path data(TRUFFLO_DATA_DIR);
    std::ifstream in(data / "build.json");
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    std::vector<int> levels;
    if (!list.is_object() || !list.contains("scenes"))
        return levels;
    const auto& scenes = list["scenes"];
    for (int n = 1; n <= kLevelCount && n < static_cast<int>(scenes.size()); ++n)
        if (scenes[n].is_string() &&
            std::filesystem::exists(data / "scenes" / (scenes[n].get<std::string>() + ".json")))
            levels.push_back(n);
    return levels;
}

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun runGame(const std::string& args, bool headless = true) {
    const std::string dataDir =
        (std::filesystem::temp_directory_path() / ("trufflo_levels_" + std::to_string(::getpid())))
            .string();
    const std::string command = std::string(TRUFFLO_EXE) + (headless ? " --headless" : "") +
                                " --data-dir " + dataDir + " " + args + " 2>/dev/null";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        run.output += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(dataDir);
    return run;
}

std::string replayOf(int level) {
    return (std::filesystem::path(TRUFFLO_DATA_DIR) / "replays" /
            ("Level_" + std::to_string(level) + ".json"))
        .string();
}

class ShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevel, ItsReplayWinsIt) {
    const int level = GetParam();
    ASSERT_TRUE(std::filesystem::exists(replayOf(level))) << replayOf(level);
    GameRun run = runGame("--level " + std::to_string(level) + " --replay " + replayOf(level) +
                          " --expect win");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("level " + std::to_string(level) + ": won at frame"),
              std::string::npos)
        << run.output;
}

TEST_P(ShippedLevel, NoInputDoesNotWinIt) {
    const int level = GetParam();
    GameRun run = runGame("--level " + std::to_string(level) + " --frames 1800 --expect no-win");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find(": won"), std::string::npos) << run.output;
    // The level's acorns were there to be eaten: the summary counts at least one.
    EXPECT_EQ(run.output.find("acorns 0 of 0"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::ValuesIn(shippedLevels()),
                         [](const auto& testCase) {
                             return "Level_" + std::to_string(testCase.param);
                         });

// The runner's verdicts disagree with a wrong expectation: a replay that wins fails
// "--expect lose" and "--expect no-win".
TEST(LevelRunner, WrongExpectationFails) {
    for (const char* expect : {"lose", "no-win"}) {
        GameRun run = runGame("--level 1 --replay " + replayOf(1) + " --expect " + expect);
        EXPECT_NE(run.exitCode, 0) << expect << "\n" << run.output;
    }
}

// A replay counts frames: played in a window (paced to the clock) it ends as it does headless,
// on the same frame, whatever the window's frame times are.
TEST(LevelRunner, AReplayInAWindowPlaysAsItDoesHeadless) {
    const std::string args = "--level 3 --frames 1500 --replay " + replayOf(3) + " --expect win";
    const GameRun headless = runGame(args);
    const GameRun window = runGame(args, /*headless=*/false);
    ASSERT_EQ(headless.exitCode, 0) << headless.output;
    EXPECT_EQ(window.exitCode, 0) << window.output;
    const auto verdict = [](const std::string& out) {
        const auto at = out.find("won at frame");
        return at == std::string::npos ? std::string("no win") : out.substr(at, 20);
    };
    EXPECT_EQ(verdict(window.output), verdict(headless.output));
}

// The build list names the ten first levels at least (the level tools keep it numbered).
TEST(LevelRunner, TheShippedLevelsAreFound) {
    const std::vector<int> levels = shippedLevels();
    ASSERT_GE(levels.size(), 10u);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(levels[static_cast<size_t>(n - 1)], n);
}

// A level number outside 1..79 is refused with exit code 2 and a message saying so; a level in
// range whose scene is not made yet says so and fails.
TEST(LevelRunner, LevelNumbersAreChecked) {
    struct Case {
        const char* level;
        int exitCode;
    };
    for (const Case c : {Case{"0", 2}, Case{"80", 2}}) {
        const std::string command =
            std::string(TRUFFLO_EXE) + " --headless --frames 1 --level " + c.level + " 2>&1";
        GameRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe))
            run.output += buffer.data();
        const int status = ::pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status)) << c.level;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.level << "\n" << run.output;
        EXPECT_NE(run.output.find("--level"), std::string::npos) << c.level << "\n" << run.output;
    }
    const std::vector<int> levels = shippedLevels();
    int missing = 0;
    for (int n = 1; n <= kLevelCount && !missing; ++n)
        if (std::find(levels.begin(), levels.end(), n) == levels.end())
            missing = n;
    if (missing) {
        GameRun run = runGame("--frames 1 --level " + std::to_string(missing));
        EXPECT_NE(run.exitCode, 0) << run.output;
    }
}

} // namespace
