// The level made from scratch in the editor (tests/data/editor/Level_30.json, made by
// make_level_30.txt): proven by the editor's background proof, and its saved replay wins it in
// the game itself.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "app/EditorProver.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const fs::path kFixtures = fs::path(TRUFFLO_TEST_DATA) / "editor";

TEST(EditorLevel, TheMadeLevelIsProvenAsTheEditorSavedIt) {
    const fs::path work = fs::temp_directory_path() / "trufflo-editor-level-proof";
    fs::remove_all(work);
    std::string replay;
    const editor::ProofResult r = proveLevelText(
        TRUFFLO_DATA_DIR, work, readFile(kFixtures / "Level_30.json"), 30, 3, {}, &replay);
    fs::remove_all(work);
    EXPECT_TRUE(r.checked);
    for (const auto& f : r.findings)
        ADD_FAILURE() << f.text;
    EXPECT_TRUE(r.proven());
    EXPECT_EQ(r.fewest, 3);
    EXPECT_FALSE(r.teaching);
    EXPECT_FALSE(r.oneMoveWins);
    EXPECT_GT(r.lost, 0) << "a careless move can lose";
    EXPECT_EQ(replay, readFile(kFixtures / "Level_30.replay.json"));
}

TEST(EditorLevel, ItsReplayWinsItInTheGame) {
    // A data folder that is the game's but for level 30's scene, which is the made one.
    const fs::path data = fs::temp_directory_path() / "trufflo-editor-level-data";
    fs::remove_all(data);
    fs::create_directories(data / "scenes");
    const fs::path game = TRUFFLO_DATA_DIR;
    for (const char* part : {"build.json", "resources", "settings", "teaching_levels.txt"})
        if (fs::exists(game / part))
            fs::create_symlink(game / part, data / part);
    fs::copy_file(kFixtures / "Level_30.json", data / "scenes" / "Level_30.json");
    const std::string cmd = std::string("\"") + TRUFFLO_EXE + "\" --headless --data " +
                            data.string() + " --data-dir " + (data / "save").string() +
                            " --level 30 --replay " +
                            (kFixtures / "Level_30.replay.json").string() + " --expect win > " +
                            (data / "out.txt").string() + " 2>&1";
    const int code = std::system(cmd.c_str());
    const std::string out = readFile(data / "out.txt");
    fs::remove_all(data);
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("level 30: won"), std::string::npos) << out;
}

TEST(EditorLevel, TheProofKeepsTheLevelsOwnBoundsAndNamesAFaultyFile) {
    // A data folder that is the game's but for its prover bounds.
    const fs::path data = fs::temp_directory_path() / "trufflo-editor-level-bounds";
    const fs::path work = data / "work";
    fs::remove_all(data);
    fs::create_directories(data);
    const fs::path game = TRUFFLO_DATA_DIR;
    for (const char* part :
         {"build.json", "resources", "settings", "teaching_levels.txt", "scenes"})
        if (fs::exists(game / part))
            fs::create_symlink(game / part, data / part);
    const std::string level = readFile(kFixtures / "Level_30.json");

    // Level 30 needs three moves: held to two by its own bound, no win is found.
    std::ofstream(data / "prover_bounds.json") << R"({"30": {"maxDepth": 2}})";
    const editor::ProofResult held = proveLevelText(data, work, level, 30, 3, {}, nullptr);
    EXPECT_TRUE(held.loaded) << held.error;
    EXPECT_EQ(held.fewest, -1);
    EXPECT_TRUE(held.finished);
    EXPECT_FALSE(held.proven());

    std::ofstream(data / "prover_bounds.json") << R"({"30": {"maxDepth": 9}})";
    const editor::ProofResult bad = proveLevelText(data, work, level, 30, 3, {}, nullptr);
    fs::remove_all(data);
    EXPECT_FALSE(bad.loaded);
    EXPECT_NE(bad.error.find("prover_bounds.json: \"30\".maxDepth: 9 is out of range"),
              std::string::npos)
        << bad.error;
}

} // namespace
