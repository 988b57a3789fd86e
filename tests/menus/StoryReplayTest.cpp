// The committed replays of the story and of the menu's acorn game, run by the game itself:
// a first launch that watches the story to its end and opens level 1 with its button, and a
// menu visit that catches acorns, whose best count a second launch finds kept.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/store/PreferenceStore.h"

namespace {

class StoryReplay : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() /
              ("trufflo-story-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Runs the game headless; returns its exit code and keeps its output in `output`.
    int run(const std::string& options) {
        std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                              TRUFFLO_EXE + " --headless --data-dir '" + dir.string() + "' " +
                              options + " > '" + (dir / "out.txt").string() + "' 2>&1";
        int status = std::system(command.c_str());
        std::ifstream in(dir / "out.txt");
        std::stringstream text;
        text << in.rdbuf();
        output = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int saved(const std::string& key) {
        auto store = engine::PreferenceStore::open(dir / "save.db");
        return store ? store->getInt(key, -1) : -2;
    }
    static std::string replay(const std::string& name) {
        return "--replay '" + std::string(TRUFFLO_DATA_DIR) + "/replays/" + name + "'";
    }

    std::filesystem::path dir;
    std::string output;
};

TEST_F(StoryReplay, AFirstLaunchWatchesTheStoryAndItsButtonOpensLevelOne) {
    ASSERT_EQ(run("--frames 900 " + replay("story_full.json")), 0) << output;
    EXPECT_NE(output.find("Scene loaded: Story"), std::string::npos);
    EXPECT_EQ(output.find("ClassStory 1"), std::string::npos) << "nothing tapped it away";
    EXPECT_NE(output.find("ClassButStoryNext startLevel_1"), std::string::npos);
    EXPECT_NE(output.find("scene 'Level_1' (index 1)"), std::string::npos) << output;
    EXPECT_EQ(saved("IsStoryWas"), 1);
}

TEST_F(StoryReplay, CaughtAcornsMakeABestThatTheNextLaunchKeeps) {
    ASSERT_EQ(run("--scene Menu --frames 3000 " + replay("menu_acorns.json")), 0) << output;
    int best = saved("BEST_ACORNS_TAKEN");
    EXPECT_GT(best, 5) << "the sweep catches acorns";
    // A second launch that catches nothing keeps the best.
    ASSERT_EQ(run("--scene Menu --frames 400"), 0) << output;
    EXPECT_EQ(saved("BEST_ACORNS_TAKEN"), best);
    // Catching fewer than the best leaves it too.
    ASSERT_EQ(run("--scene Menu --frames 600 " + replay("menu_acorns.json")), 0) << output;
    EXPECT_EQ(saved("BEST_ACORNS_TAKEN"), best);
}

} // namespace
