// Every shipped level played by the real game executable: its replay wins it, and with no
// input it is not won.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kShippedLevels = 10;

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun runGame(const std::string& args) {
    const std::string dataDir =
        (std::filesystem::temp_directory_path() / ("trufflo_levels_" + std::to_string(::getpid())))
            .string();
    const std::string command = std::string(TRUFFLO_EXE) + " --headless --data-dir " + dataDir +
                                " " + args + " 2>/dev/null";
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
    GameRun run = runGame("--level " + std::to_string(level) + " --expect no-win");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find(": won"), std::string::npos) << run.output;
    // The level's acorns were there to be eaten: the summary counts at least one.
    EXPECT_EQ(run.output.find("acorns 0 of 0"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(1, kShippedLevels + 1),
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

} // namespace
