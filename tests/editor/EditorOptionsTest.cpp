// The editor's options: --edit N with its file and command file, and what they refuse.

#include <gtest/gtest.h>
#include <sstream>

#include "app/CommandLine.h"

namespace {

// The tests hand argument lists to the command line parser and look at the options and exit code
// it returns, with no window opened. The helper catches both output streams in strings and passes
// back only the error text. An empty exit code means the program may go on, and a set one means it
// must stop with that status.
CommandLine parse(const std::vector<std::string>& args, std::string& err) {
    std::ostringstream out, e;
    CommandLine line = parseCommandLine(args, out, e);
    err = e.str();
    return line;
}

TEST(EditorOptions, EditOpensALevelWithItsFileAndScript) {
    std::string err;
    // This has to be a file that exists, because a script path that leads nowhere is refused even
    // when --edit is valid.
    const std::string script = std::string(TRUFFLO_TEST_DATA) + "/editor/make_level_30.txt";
    CommandLine line =
        parse({"--edit", "30", "--edit-file", "/tmp/Level_30.json", "--edit-script", script}, err);
    EXPECT_FALSE(line.exitCode) << err;
    EXPECT_EQ(line.options.edit, 30);
    EXPECT_EQ(line.options.editFile, "/tmp/Level_30.json");
    EXPECT_EQ(line.options.editScript, script);
    EXPECT_EQ(parse({}, err).options.edit, -1); // the game, not the editor
}

TEST(EditorOptions, RefusesWhatTheEditorCannotDo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--edit", "0"},
        {"--edit", "80"},
        {"--edit", "level"},
        {"--edit-file", "/tmp/x.json"},           // without --edit
        {"--edit-script", "/no/such/script.txt"}, // without --edit, and no such file
        {"--edit", "3", "--edit-script", "/no/such/script.txt"},
        {"--edit", "3", "--edit-file", ""},
        {"--edit", "3", "--headless"}, // the editor is a window
        {"--edit", "3", "--level", "4"},
        {"--edit", "3", "--scene", "Menu"},
    };
    for (const auto& args : cases) {
        std::string err, shown;
        // Joins the arguments so that a failure tells which case broke.
        for (const auto& a : args)
            shown += a + " ";
        CommandLine line = parse(args, err);
        ASSERT_TRUE(line.exitCode) << shown;
        EXPECT_EQ(*line.exitCode, 2) << shown;
        // The message must start with the program's name and hold exactly one line break, so a
        // refusal stays a single line.
        EXPECT_EQ(err.rfind("trufflo: ", 0), 0u) << shown << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << shown << err;
    }
}

} // namespace
