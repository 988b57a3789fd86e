// The whole game as a player goes through it: the committed run (data/replays/WholeGame.json)
// is the one the shipped levels and menus make today, and the game itself, playing it from a
// fresh save, passes every level by play and keeps the totals that play earns.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>

#include "engine/input/Replay.h"
#include "engine/store/PreferenceStore.h"
#include "tools/wholegame/WholeGameRun.h"

namespace {

const std::filesystem::path kData = TRUFFLO_DATA_DIR;

std::filesystem::path committedRun() {
    return kData / "replays" / "WholeGame.json";
}

// Two random numbers in the name keep runs at the same time out of each other's saves. The caller
// removes the folder.
std::filesystem::path freshFolder(const char* tag) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("trufflo-") + tag + "-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

// The acorns a level file puts in play, counted from the file, not from a run.
int acornsIn(int level) {
    // A level file that does not open leaves the text empty and counts as 0 acorns.
    std::ifstream in(kData / "scenes" / ("Level_" + std::to_string(level) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    // The closing quote is part of the pattern, so Acorn and AcornPhysic count but a longer prefab
    // name does not.
    static const std::regex acorn(R"re("prefab": *"Prefabs/Objects/Acorn(Physic)?")re");
    return static_cast<int>(
        std::distance(std::sregex_iterator(s.begin(), s.end(), acorn), std::sregex_iterator()));
}

// Composes the run anew from the level data in an empty save folder, then compares it with the
// committed file event by event.
TEST(WholeGame, TheCommittedRunIsTheOneTheGameMakesToday) {
    const int levels = wholegame::madeLevelsInARow(kData);
    ASSERT_GE(levels, 1);
    wholegame::RunOptions options;
    options.dataDir = kData;
    options.saveDir = freshFolder("wholegame-compose");
    options.lastLevel = levels;
    const wholegame::RunResult run = wholegame::playWholeGame(options);
    // Removed before the assertions, since a failed ASSERT leaves the test at once.
    std::filesystem::remove_all(options.saveDir);
    ASSERT_TRUE(run.ok) << run.error;
    ASSERT_EQ(static_cast<int>(run.legs.size()), levels);

    std::string error;
    const auto committed = engine::Replay::load(committedRun(), error);
    ASSERT_TRUE(committed) << error;
    const char* redo = "data/replays/WholeGame.json is out of date: write it again with "
                       "build/tools/wholegame/trufflo_wholegame";
    // Equal lengths are asserted first because the loop indexes both lists with one counter.
    ASSERT_EQ(committed->events().size(), run.script.events().size()) << redo;
    for (size_t i = 0; i < run.script.events().size(); ++i) {
        const auto& a = committed->events()[i];
        const auto& b = run.script.events()[i];
        // Frame and type must match exactly; a position may differ by less than 0.0015 on each
        // axis, so 0.001 passes and 0.002 does not.
        ASSERT_TRUE(a.frame == b.frame && a.type == b.type &&
                    std::abs(a.position.x - b.position.x) < 0.0015f &&
                    std::abs(a.position.y - b.position.y) < 0.0015f)
            << redo << " (event " << i << ", frame " << a.frame << " against " << b.frame << ")";
    }
}

// Runs the executable on the committed replay as a separate process, then reads its printed output
// and the save.db it left in the folder.
TEST(WholeGame, PlayedByTheGameFromAFreshSaveEveryLevelIsPassedByPlay) {
    const int levels = wholegame::madeLevelsInARow(kData);
    std::string error;
    const auto committed = engine::Replay::load(committedRun(), error);
    ASSERT_TRUE(committed) << error;
    const auto dir = freshFolder("wholegame-play");
    // The 120 frames past the last event give the game time to finish what that input began.
    const uint64_t frames = committed->lastFrame() + 120;
    // SDL gets its offscreen video and dummy audio drivers, so no display or sound device is
    // needed. The single quotes hold each path together in the shell.
    const std::string command =
        std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + TRUFFLO_EXE +
        " --headless --frames " + std::to_string(frames) + " --data-dir '" + dir.string() +
        "' --replay '" + committedRun().string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only for a process that exited by itself, not for one ended by a
    // signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream outFile(dir / "out.txt");
    std::stringstream out;
    out << outFile.rdbuf();
    EXPECT_NE(out.str().find("scene 'Selector'"), std::string::npos) << "ends on the selector";
    {
        // The store lives in this inner block so that it is closed before the folder is deleted.
        auto store = engine::PreferenceStore::open(dir / "save.db");
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getInt("IsStoryWas"), 1);
        int acorns = 0;
        for (int n = 1; n <= levels; ++n) {
            const std::string number = std::to_string(n);
            EXPECT_EQ(store->getInt("PassedLevel" + number), 1) << "level " << n;
            EXPECT_EQ(store->getInt("NoSkipLevel" + number), 1) << "level " << n << " by play";
            EXPECT_GT(store->getInt("MaxScoreLevel" + number), 0) << "level " << n;
            acorns += acornsIn(n);
        }
        EXPECT_EQ(store->getInt("COUNT_EATED_ACORNS"), acorns) << "every acorn of every level";
        EXPECT_EQ(store->getInt("SAVE_COINS"), 0) << "play alone earns no coins";
        // With 12 levels made, the 10 mark is expected to be 1 and the 30 and 60 marks 0.
        EXPECT_EQ(store->getInt("BIT_10_LEVELS"), levels >= 10 ? 1 : 0);
        EXPECT_EQ(store->getInt("BIT_30_LEVELS"), levels >= 30 ? 1 : 0);
        EXPECT_EQ(store->getInt("BIT_60_LEVELS"), levels >= 60 ? 1 : 0);
        EXPECT_EQ(store->getInt("IS_GAMEOVER"), levels == 79 ? 1 : 0);
        EXPECT_EQ(store->getInt("MAX_LEVELS"), levels == 79 ? 79 : 0);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
