// The headless runner end to end: the real executable, its exit codes and its save file.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "TestWorld.h"

using testing_support::TempDir;

namespace {

// The code stays -1 when the program could not be started, and is also -1 when a signal ended it.
struct RunResult {
    int code = -1;
    std::string output;
};

RunResult runGame(const std::string& args) {
    // The variables apply to this one command. They let the program run without a display or a
    // sound device, even in the tests that do not pass --headless.
    std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                          TRUFFLO_EXE + " " + args + " 2>&1";
    RunResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    // Reads until the program closes its output, and only then is pclose asked for the status.
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, n);
    int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(HeadlessRunTest, ExampleSceneRunsItsFramesAndSummarises) {
    TempDir dir;
    RunResult r =
        runGame("--headless --scene Example --frames 600 --data-dir " + dir.path().string());
    EXPECT_EQ(r.code, 0) << r.output;
    // Game time follows the frame count and not the clock: 600 frames at 1/60 s each are 10.00 s,
    // however fast the machine is.
    EXPECT_NE(r.output.find("trufflo: 600 frames, 10.00 s game time, scene 'Example'"),
              std::string::npos)
        << r.output;
    // Both files must be in the folder given by --data-dir, which also keeps test runs away from a
    // player's own save.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "save.db"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "trufflo.log"));
}

TEST(HeadlessRunTest, BadArgumentsAndFilesExitNonZeroWithAMessage) {
    TempDir dir;
    std::string data = " --data-dir " + dir.path().string();
    // Valid JSON whose only event has a frame but no type. The message must name the exact place,
    // /events/0/type, with events counted from 0.
    auto badReplay = dir.write("bad.json", R"({"version": 1, "events": [{"frame": 1}]})");
    struct Case {
        std::string args;
        std::string message;
    } cases[] = {
        {"--headless --scene NoSuchScene --frames 1", "no scene 'NoSuchScene'"},
        {"--headless --index 9999 --frames 1", "build index 9999 is not in the build list"},
        {"--headless --scene Example --replay " + badReplay.string(), "/events/0/type"},
        {"--headless --frames -5", "--frames"},
        {"--headless --no-such-option", "no-such-option"},
    };
    for (const auto& c : cases) {
        RunResult r = runGame(c.args + data);
        EXPECT_NE(r.code, 0) << c.args;
        // A crash gives -1 and would pass the check for a non-zero code, so the message is what
        // shows that the run ended for the expected reason.
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

// Bad paths end the run before it starts with one line and exit code 2, never with an
// exception reaching the C++ runtime (exit 134).
TEST(HeadlessRunTest, BadPathsExitWithCodeTwoAndOneLine) {
    TempDir dir;
    // A plain file used below as if it were a folder. Nothing can be created under it, whatever
    // rights the user running the tests has.
    auto file = dir.write("a-file", "x");
    // Added only to the rows about screenshots; the rows about the data folder bring their own
    // --data-dir.
    const std::string data = " --data-dir " + (dir.path() / "data").string();
    struct Case {
        std::string args;
        std::string message;
    } cases[] = {
        {"--headless --scene Example --frames 1 --data-dir ''", "--data-dir needs a path"},
        {"--headless --scene Example --frames 1 --screenshot ''" + data,
         "--screenshot needs a path"},
        {"--headless --scene Example --frames 1 --screenshot-every 1 --screenshot-dir " +
             (file / "shots").string() + data,
         "cannot use the screenshot folder " + (file / "shots").string()},
        {"--headless --scene Example --frames 1 --data-dir " + (file / "data").string(),
         "cannot create the data folder"},
    };
    for (const auto& c : cases) {
        // The quotes '' in a row reach the program as an empty argument, because the command goes
        // through a shell.
        RunResult r = runGame(c.args);
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find("trufflo: " + c.message), std::string::npos) << c.args << "\n"
                                                                             << r.output;
        // The C++ runtime prints these words when an exception is not caught, so their absence
        // shows that the error was handled.
        EXPECT_EQ(r.output.find("terminate called"), std::string::npos) << r.output;
    }
}

// Window and headless runs share one frame loop: the capture flags give the same frames in both
// (the window here is the offscreen video driver's).
TEST(HeadlessRunTest, ScreenshotEveryCapturesTheSameFramesInAWindowAndHeadless) {
    // The empty mode leaves out --headless, which makes the program open a window.
    for (const std::string mode : {"--headless", ""}) {
        TempDir dir;
        const auto shots = dir.path() / "shots";
        RunResult r =
            runGame(mode + " --scene Example --frames 25 --screenshot-every 10" +
                    " --screenshot-dir " + shots.string() + " --screenshot " +
                    (dir.path() / "last.png").string() + " --data-dir " + dir.path().string());
        EXPECT_EQ(r.code, 0) << mode << "\n" << r.output;
        EXPECT_NE(r.output.find("trufflo: 25 frames"), std::string::npos) << mode << r.output;
        // Frames count from 0, so 25 frames with a step of 10 give 0, 10 and 20; the next, 30, is
        // past the end.
        for (const char* frame : {"frame_000000.png", "frame_000010.png", "frame_000020.png"})
            EXPECT_TRUE(std::filesystem::exists(shots / frame)) << mode << " " << frame;
        // A frame between two steps must have no picture, which rules out a capture of every
        // frame.
        EXPECT_FALSE(std::filesystem::exists(shots / "frame_000005.png")) << mode;
        // The single --screenshot must still be written when the series is asked for in the same
        // run.
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "last.png")) << mode;
    }
}

TEST(HeadlessRunTest, AGarbageSaveFileIsMovedAsideAndTheGameStarts) {
    TempDir dir;
    // Over 4096 bytes of filler, so the file is neither empty nor missing and has to be recognised
    // as unusable by its content.
    dir.write("save.db", std::string(4096, '\x5a') + "not a database");
    RunResult r =
        runGame("--headless --scene Example --frames 10 --data-dir " + dir.path().string());
    EXPECT_EQ(r.code, 0) << r.output;
    bool movedAside = false;
    // Only the start of the new name is fixed, so the folder is searched for a file that begins
    // with "save.db.corrupt-".
    for (auto& entry : std::filesystem::directory_iterator(dir.path()))
        movedAside =
            movedAside || entry.path().filename().string().rfind("save.db.corrupt-", 0) == 0;
    EXPECT_TRUE(movedAside) << r.output;
}

} // namespace
