// The editor's level document: shipped levels come back byte for byte, edits survive a save and
// a reload, the saved text is what scripts/scenefmt.py accepts, bad input is refused.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "editor/LevelDocument.h"

namespace {

// These tests push level documents through text and disk and compare what comes back with what
// went in. Real scene files are loaded and written out again, while documents started blank are
// edited, saved to a temporary folder and reloaded, with the Python format script as an outside
// judge of the saved text. Object numbers returned when something is added are used for later
// edits, and still name the same objects after a reload.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The folder is shared by callers, and create_directories accepts one that already exists, so
// repeated runs need no cleanup first.
std::filesystem::path scratch(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "trufflo-editor-tests";
    std::filesystem::create_directories(dir);
    return dir / name;
}

// Judges by the exit status alone, since the script's normal output is thrown away. A shell that
// cannot find python3 also returns non-zero, so that counts as a refusal.
bool scenefmtAccepts(const std::filesystem::path& file) {
    const std::string cmd =
        "python3 " +
        (std::filesystem::path(TRUFFLO_DATA_DIR).parent_path() / "scripts" / "scenefmt.py")
            .string() +
        " --check " + file.string() + " > /dev/null";
    return std::system(cmd.c_str()) == 0;
}

TEST(LevelDocument, EveryShippedLevelComesBackAsItWasWritten) {
    int levels = 0;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(TRUFFLO_DATA_DIR) / "scenes")) {
        const std::string stem = e.path().stem().string();
        // Takes only stems that begin with Level_ and hold no hyphen, so Level_8 is checked and a
        // name such as Level_8-x is passed over.
        if (stem.rfind("Level_", 0) != 0 || stem.find('-') != std::string::npos)
            continue;
        std::string error;
        auto doc = editor::LevelDocument::load(e.path(), error);
        ASSERT_TRUE(doc) << error;
        EXPECT_EQ(doc->compactText(), readFile(e.path())) << e.path();
        ++levels;
    }
    // Without this count, a folder where nothing matched would let the test pass with no level
    // compared.
    EXPECT_GT(levels, 10);
}

TEST(LevelDocument, EditsSurviveSaveAndReloadInTheCompactForm) {
    editor::LevelDocument doc = editor::LevelDocument::blank("Prefabs/Level/Autumn");
    const int peg = doc.add("Prefabs/Anchors/Peg", "peg", {-1.23456f, 2.5f});
    const int peg2 = doc.add("Prefabs/Anchors/Peg", "peg", {3, 1});
    const int rock = doc.addRock("Prefabs/Fons/Autumn/terrain", "hill",
                                 {{-7.9f, -4.7f}, {-7.9f, -1}, {-3, -1.2f}, {-7.9f, -4.7f}});
    doc.setRotation(peg, 33.3333f);
    doc.setScale(peg2, {1.5f, 0.75f});
    doc.setOverride(peg, "ClassRopeObject.isNoForeSelect", true);
    doc.setOverride(peg2, "sprite/@active", false);
    doc.setPosition(rock, {0.1f, -0.2f});
    // A long line of points: the writer packs it over several lines.
    std::vector<engine::Vec2> many;
    // Thirty points from x = -7 to about -4.1, with y switching between -1.5 and -1. The two added
    // below make 32, the last repeating the first to close the outline.
    for (int k = 0; k < 30; ++k)
        many.push_back({-7 + k * 0.1f, k % 2 ? -1.0f : -1.5f});
    many.push_back({-7, -4.7f});
    many.push_back(many.front());
    doc.setOutline(rock, many);

    EXPECT_EQ(doc.name(peg2), "peg2"); // the taken name got a number
    const auto file = scratch("Level_edit.json");
    std::string error;
    ASSERT_TRUE(doc.save(file, error)) << error;
    auto back = editor::LevelDocument::load(file, error);
    ASSERT_TRUE(back) << error;
    // Compares with the document still in memory, so an edit lost in either saving or loading
    // shows up here.
    EXPECT_TRUE(*back == doc);
    EXPECT_EQ(back->position(peg).x, -1.235f); // kept to 1/1000 as the files keep numbers
    EXPECT_FLOAT_EQ(back->rotation(peg), 33.333f);
    EXPECT_FLOAT_EQ(back->scale(peg2).y, 0.75f);
    EXPECT_EQ(back->outline(rock).size(), many.size());
    EXPECT_TRUE(scenefmtAccepts(file)) << readFile(file);
}

TEST(LevelDocument, NeutralTransformsLeaveNoKeysBehind) {
    editor::LevelDocument doc = editor::LevelDocument::blank("Prefabs/Level/Summer");
    const int i = doc.add("Prefabs/Anchors/Peg", "peg", {0, 0});
    const std::string plain = doc.compactText();
    doc.setRotation(i, 45);
    doc.setScale(i, {2, 2});
    doc.setOverride(i, "ClassRopeObject.isNoForeSelect", true);
    // Shows that the edits reach the text. Otherwise setters that did nothing would also pass the
    // final comparison.
    EXPECT_NE(doc.compactText(), plain);
    doc.setRotation(i, 0);
    doc.setScale(i, {1, 1});
    doc.removeOverride(i, "ClassRopeObject.isNoForeSelect");
    EXPECT_EQ(doc.compactText(), plain);
}

TEST(LevelDocument, NamesStayUnique) {
    editor::LevelDocument doc = editor::LevelDocument::blank("Prefabs/Level/Summer");
    const int a = doc.add("Prefabs/Anchors/Peg", "peg", {0, 0});
    const int b = doc.add("Prefabs/Objects/Acorn", "acorn", {1, 0});
    // A refused rename leaves the object as it was, so b can still take a free name below.
    EXPECT_FALSE(doc.rename(b, "peg"));
    EXPECT_FALSE(doc.rename(b, ""));
    EXPECT_TRUE(doc.rename(a, "peg")); // its own name again
    EXPECT_TRUE(doc.rename(b, "acornHigh"));
    EXPECT_EQ(doc.find("acornHigh"), b);
    EXPECT_EQ(editor::defaultNameFor("Prefabs/Anchors/Swing"), "swing");
}

TEST(LevelDocument, RefusesWhatIsNotAScene) {
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "not JSON"},
        {"[]", "not a scene"},
        {"{\"objects\": 3}", "not a scene"},
        {"{\"things\": []}", "not a scene"},
        {"{\"objects\": [{\"name\": \"a\"}, 7]}", "/objects/1: expected an object"},
    };
    // The reason is looked for anywhere in the message, so text around it may change. Places count
    // from zero: in the last case /objects/1 is the 7.
    for (const auto& [text, why] : cases) {
        std::string error;
        EXPECT_FALSE(editor::LevelDocument::parse(text, error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << text << " -> " << error;
    }
}

} // namespace
