// The level checker reports a level whose piggy prefab lost what the level needs, or holds a
// value out of range, as an error (exit code 1); the shipped piggy passes.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// One way of damaging the piggy prefab, with the exit code and the message the checker must answer
// with. The prefab function takes the shipped JSON text and returns the text to write instead.
struct PiggyCase {
    const char* name;
    // The piggy prefab made from the shipped one.
    std::string (*prefab)(const std::string& shipped);
    int exitCode;
    const char* line; // expected in the output; "" for none
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages.
void PrintTo(const PiggyCase& c, std::ostream* out) {
    *out << c.name;
}

class Levelcheck : public ::testing::TestWithParam<PiggyCase> {};

// Each case works on its own copy of the data, so the shipped files are only read. The checker
// runs as a separate program, and its exit code and output are what is judged.
TEST_P(Levelcheck, ReportsWhatTheLevelsPiggyLacks) {
    const PiggyCase& c = GetParam();
    std::random_device rd;
    const fs::path data =
        fs::temp_directory_path() / ("trufflo-levelcheck-" + std::to_string(rd()));
    const fs::path shipped = TRUFFLO_DATA_DIR;
    fs::create_directories(data);
    fs::copy(shipped / "scenes", data / "scenes", fs::copy_options::recursive);
    fs::copy(shipped / "resources", data / "resources", fs::copy_options::recursive);
    fs::copy_file(shipped / "build.json", data / "build.json");
    std::stringstream piggy;
    piggy << std::ifstream(shipped / "resources" / "Prefabs" / "Piggy.json").rdbuf();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the checker opens the file. Truncation drops the copied prefab's text first.
    std::ofstream(data / "resources" / "Prefabs" / "Piggy.json", std::ios::trunc)
        << c.prefab(piggy.str());

    // popen reads standard output only, so 2>&1 brings the error stream into the same pipe.
    const std::string command =
        std::string(TRUFFLO_LEVELCHECK) + " --quiet --data " + data.string() + " Level_1 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buffer{};
    // Read until the end of the stream, before pclose, so that long output can't fill the pipe and
    // leave the checker waiting.
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    // With an error code, a folder that can't be removed doesn't throw and hide the result of the
    // test.
    std::error_code ec;
    fs::remove_all(data, ec);

    // pclose gives a wait status, not an exit code. Anything but a normal exit becomes -1, which
    // no case expects.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.exitCode) << output;
    // An empty expected line means that the output must hold no error at all.
    if (*c.line)
        EXPECT_NE(output.find(c.line), std::string::npos) << output;
    else
        EXPECT_EQ(output.find("error:"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Tools, Levelcheck,
    ::testing::Values(PiggyCase{"Shipped", [](const std::string& s) { return s; }, 0, ""},
                      PiggyCase{"Emptied", [](const std::string&) { return std::string("{}"); }, 1,
                                "error: the level has no piggy"},
                      PiggyCase{"RadiusOutOfRange",
                                [](const std::string& s) {
                                    // A text edit: "radius": 0.5, for example, becomes "radius":
                                    // -1, at every place where the pattern matches.
                                    return std::regex_replace(s, std::regex("\"radius\": [0-9.]+"),
                                                              "\"radius\": -1");
                                },
                                1, "error: a prefab it uses has a fault: "},
                      PiggyCase{"WithoutItsBody",
                                [](const std::string& s) {
                                    // The component's type name is swapped for another, so the
                                    // JSON stays well formed and only the body is gone.
                                    return std::regex_replace(s, std::regex("\"Rigidbody2D\""),
                                                              "\"Transform2DNothing\"");
                                },
                                1, "error: the piggy 'piggy' has no Rigidbody2D (its body)"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
