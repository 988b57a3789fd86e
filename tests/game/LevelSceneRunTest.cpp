// The shipped test level "Level_1-s" runs through its start: in a world built like the game's
// and through the game executable.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "SpineWorld.h"
#include "core/ClassMath.h"
#include "engine/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/ClassLevelController.h"

namespace {

// Checks the start of Level_1-s twice: step by step inside a test world, where camera, physics
// bodies and log can be inspected, and as a separate headless process judged by its exit code and
// output files. The first test counts physics steps exactly, because the moment a body falls
// asleep is what it verifies. The second covers what the in-process world bypasses, namely the
// executable's own startup and command line.
class LevelSceneRun : public spine_test::SpineWorld {};

TEST_F(LevelSceneRun, StartsFitsTheCameraAndPutsTheBodiesToSleep) {
    makeWorld({.physics = true, .width = 1920, .height = 1080});
    ASSERT_TRUE(world->scenes().loadFile(std::filesystem::path(TRUFFLO_DATA_DIR) / "build.json"));
    engine::log::Capture log;
    ASSERT_TRUE(world->loadSceneNow("Level_1-s"));
    frames(1);
    ASSERT_TRUE(ClassLevelController::LevelController);
    EXPECT_EQ(ClassLevelController::NumLevel, world->scenes().indexOf("Level_1-s"));
    EXPECT_NEAR(world->mainCamera()->orthographicSize, 4.275f, 1e-5f);
    auto* falling = world->find("Level/crateInTheAir")->getComponent<engine::Rigidbody2D>();
    // Steps already taken during the first frame count towards the 29: if fixedSteps() gives 1, 28
    // more are run. The crate is then checked one step before it should fall asleep.
    physicsSteps(29 - static_cast<int>(fixedSteps()));
    EXPECT_TRUE(falling->isAwake());
    float y = falling->position().y;
    EXPECT_LT(y, 1.5f) << "falling until then";
    physicsSteps(1);
    EXPECT_FALSE(falling->isAwake()) << "asleep after 30 physics steps";
    // Exact equality further down is intended: a sleeping body is not moved at all, so not even a
    // rounding difference is accepted over the 870 frames.
    float asleepAt = falling->position().y;
    frames(870);
    EXPECT_EQ(falling->position().y, asleepAt);
    EXPECT_FALSE(falling->isAwake()) << "hangs in mid-air until something touches it";
    // Scans the log of the whole run, from the scene load to the last frame, and prints the
    // offending line.
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
}

// A file that can't be opened gives an empty string, so a run that wrote nothing shows up as a
// failed search below and not as an exception.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LevelSceneExe, HeadlessRunOfTheTestLevelExitsCleanly) {
    std::random_device rd;
    // A random number in the name gives the run a data folder of its own, so logs of an earlier
    // run can't satisfy the checks.
    auto dir = std::filesystem::temp_directory_path() / ("trufflo-level-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    // The variables before the program apply to this one command: SDL then needs neither a display
    // nor a sound device. Output is redirected before 2>&1, so both streams end up in out.txt.
    std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                          TRUFFLO_EXE + " --headless --scene Level_1-s --frames 900 --data-dir " +
                          dir.string() + " > " + (dir / "out.txt").string() + " 2>&1";
    int code = std::system(command.c_str());
    std::string log = readFile(dir / "trufflo.log");
    EXPECT_EQ(code, 0) << readFile(dir / "out.txt");
    EXPECT_NE(log.find("countGameLoaded = "), std::string::npos)
        << "the level controller started (the game registers the framework's behaviours)";
    // An exit code of 0 would also fit a run that ended early; this text shows that the requested
    // frame count was reported.
    EXPECT_NE(readFile(dir / "out.txt").find("900 frames"), std::string::npos);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

} // namespace
