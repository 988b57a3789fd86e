// The command line: help with every option, the version, and one-line errors with exit code 2.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "app/CommandLine.h"
#include "core/ClassFlags.h"

namespace {

// The parser's result with the text it wrote to each stream, kept apart so a test can tell help on
// the output stream from a message on the error stream.
struct Parsed {
    CommandLine line;
    std::string out, err;
};

Parsed parse(std::vector<std::string> args) {
    std::ostringstream out, err;
    // The strings start empty and are filled afterwards, because the streams hold their text only
    // once parseCommandLine has returned.
    Parsed p{parseCommandLine(args, out, err), {}, {}};
    p.out = out.str();
    p.err = err.str();
    return p;
}

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1. A result
// of 1 for a message therefore also shows that a newline was written.
int lines(const std::string& s) {
    return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

// Runs the real program; its exit code and what it wrote.
int run(const std::string& args, std::string& output) {
    // popen reads only standard output, so 2>&1 brings the error text into the same string. The
    // arguments pass through a shell, which splits them at spaces.
    std::string cmd = std::string(TRUFFLO_EXE) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf{};
    output.clear();
    // fread returns 0 at the end of the output, which ends the loop; a short read appends just the
    // n bytes it got.
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe))
        output.append(buf.data(), n);
    int status = pclose(pipe);
    // pclose returns a wait status, not an exit code. A program ended by a signal has no exit code
    // and gives -1, which equals none of the codes expected here.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(CommandLine, HelpListsEveryOptionOnOneLineAndAnExample) {
    Parsed p = parse({"--help"});
    ASSERT_EQ(p.line.exitCode, 0);
    // "--data " and "--screenshot " carry a trailing space so that they cannot be satisfied by
    // "--data-dir" or "--screenshot-dir".
    for (const char* option :
         {"--help",     "--version",     "--headless",       "--data ",
          "--data-dir", "--language",    "--fullscreen",     "--width",
          "--height",   "--scene",       "--index",          "--level",
          "--frames",   "--expect",      "--seed",           "--replay",
          "--record",   "--screenshot ", "--screenshot-dir", "--screenshot-every"}) {
        size_t at = p.out.find(option);
        ASSERT_NE(at, std::string::npos) << option << " missing from\n" << p.out;
        std::string line = p.out.substr(at, p.out.find('\n', at) - at);
        // The text from the option to the end of its line must be over 10 characters longer than
        // the option: for "--seed", 6 + 10, so at least 17.
        EXPECT_GT(line.size(), std::string(option).size() + 10) << "no description: " << line;
    }
    EXPECT_NE(p.out.find("Example"), std::string::npos);
    EXPECT_NE(p.out.find("  trufflo --"), std::string::npos);
    EXPECT_TRUE(p.err.empty());
}

TEST(CommandLine, VersionPrintsTheGamesVersion) {
    Parsed p = parse({"--version"});
    EXPECT_EQ(p.line.exitCode, 0);
    EXPECT_EQ(p.out, "trufflo " + ClassFlags::Version + "\n");
}

TEST(CommandLine, BadOptionsAndValuesEndWithOneLineAndCode2) {
    // Not only malformed values: some rows hold a missing value, a path that does not exist, a
    // word that is no option, or two options that do not go together, such as --scene with
    // --level.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--level", "x"},
        {"--level", "-3"},
        {"--level", "0"},
        {"--level", "80"},
        {"--frames", "-5"},
        {"--width", "10"},
        {"--height", "huge"},
        {"--expect", "maybe"},
        {"--language", "klingon"},
        {"--replay", "/no/such/replay.json"},
        {"--scene", "Menu", "--level", "3"},
        {"--screenshot-dir", "/tmp/x"},
        {"--screenshot-every", "0"},
        {"--data", "/no/such/folder"},
        {"--level"},
        {"stray"},
    };
    for (const auto& args : cases) {
        Parsed p = parse(args);
        std::string shown;
        for (const auto& a : args)
            shown += a + " ";
        // Checks only that an exit code is set, before the next line dereferences it; a code of 0
        // would pass here and fail there.
        ASSERT_TRUE(p.line.exitCode) << shown;
        EXPECT_EQ(*p.line.exitCode, 2) << shown;
        EXPECT_EQ(lines(p.err), 1) << shown << ": " << p.err;
        // rfind with position 0 can match only at the very start, so this is a "starts with" test.
        EXPECT_EQ(p.err.rfind("trufflo: ", 0), 0u) << p.err;
        EXPECT_TRUE(p.out.empty()) << shown;
    }
}

TEST(CommandLine, GoodOptionsReachTheGame) {
    Parsed p = parse({"--headless", "--level", "5", "--width", "800", "--height", "600",
                      "--language", "ru", "--fullscreen", "--frames", "0"});
    // No exit code means the caller should go on and start the game, whereas --help and --version
    // set 0.
    EXPECT_FALSE(p.line.exitCode) << p.err;
    EXPECT_TRUE(p.line.options.headless);
    EXPECT_EQ(p.line.options.level, 5);
    EXPECT_EQ(p.line.options.width, 800);
    EXPECT_EQ(p.line.options.height, 600);
    EXPECT_TRUE(p.line.options.sizeGiven);
    EXPECT_EQ(p.line.options.language, "ru");
    EXPECT_TRUE(p.line.options.fullscreen);
    // sizeGiven tells a size asked for on the command line from the default one, which the width
    // and height alone could not show.
    EXPECT_FALSE(parse({"--headless"}).line.options.sizeGiven);
}

TEST(CommandLine, TheProgramExitsWith2OnABadOptionAndNamesMissingData) {
    std::string out;
    EXPECT_EQ(run("--no-such-option", out), 2);
    EXPECT_EQ(lines(out), 1) << out;
    EXPECT_EQ(run("--data /no/such/trufflo/data --headless --frames 1", out), 2);
    EXPECT_NE(out.find("/no/such/trufflo/data"), std::string::npos) << out;
    EXPECT_EQ(run("--version", out), 0);
    EXPECT_NE(out.find(ClassFlags::Version), std::string::npos);
}

TEST(CommandLine, AProgramMovedAwayFromItsDataSaysWhereItLooked) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test programs running at the same time out of each other's
    // folders.
    fs::path dir = fs::temp_directory_path() / ("trufflo-alone-" + std::to_string(getpid()));
    fs::create_directories(dir / "bin");
    fs::copy_file(TRUFFLO_EXE, dir / "bin" / "trufflo", fs::copy_options::overwrite_existing);
    std::string out;
    // The variable is removed for this run, since a value set on the developer's machine could
    // lead the program to real data.
    std::string cmd = "env -u TRUFFLO_DATA " + (dir / "bin" / "trufflo").string() +
                      " --headless --frames 1 --data-dir " + (dir / "save").string() + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe))
        out.append(buf.data(), n);
    int status = pclose(pipe);
    std::error_code ec;
    // Cleaning up before the checks, with an error code instead of an exception, means a failed
    // removal does not hide the results.
    fs::remove_all(dir, ec);
    EXPECT_EQ(WEXITSTATUS(status), 2) << out; // a path that holds no data: like a bad option
    EXPECT_NE(out.find("no game data found"), std::string::npos) << out;
    // The program sits in bin, so the installed place it must name is the share/trufflo folder
    // beside bin.
    EXPECT_NE(out.find((dir / "share" / "trufflo").string()), std::string::npos) << out;
    EXPECT_NE(out.find("--data"), std::string::npos) << out;
}
