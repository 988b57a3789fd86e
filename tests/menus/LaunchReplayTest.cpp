// The whole way from launch to level: the game run headless with the launch script goes from
// start-up to the menu, the story (a first launch; tapped through), level 1 (won by its script)
// and back to the selector, where level 2 opens.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/store/PreferenceStore.h"

namespace {

TEST(LaunchReplay, StartUpToLevelOneWonAndLevelTwoOpened) {
    std::random_device rd;
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("trufflo-launch-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    std::string replay = std::string(TRUFFLO_DATA_DIR) + "/replays/launch.json";
    std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                          TRUFFLO_EXE + " --headless --frames 1010 --data-dir '" + dir.string() +
                          "' --replay '" + replay + "' > '" + (dir / "out.txt").string() + "' 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    {
        auto store = engine::PreferenceStore::open(dir / "save.db");
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getInt("COUNT_GAME_LOADED"), 1);
        EXPECT_EQ(store->getInt("IsStoryWas"), 1) << "the story led into level 1";
        EXPECT_EQ(store->getInt("PassedLevel1"), 1) << "level 1 was won";
        EXPECT_EQ(store->getInt("OpenLevel2"), 1) << "the selector opened level 2";
        EXPECT_EQ(store->getInt("NumLevelReadyForOpen", -1), 0);
        EXPECT_EQ(store->getInt("NumCurrentLevel"), 2);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

} // namespace
