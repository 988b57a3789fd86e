// Where the game finds its data: each rule, their order, and the message when none holds it.

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/platform/DataLocation.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, with a random number in its name so that tests can run side
// by side. The destructor deletes it with everything the test put in it.
class TempTree {
public:
    TempTree() {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("trufflo-data-" + std::to_string(rd()));
        fs::create_directories(root_);
    }
    ~TempTree() {
        // The error code overload reports a failure instead of throwing; an exception leaving a
        // destructor would end the test program.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // A folder holding the data (its build.json) under the tree.
    fs::path data(const std::string& rel) {
        fs::path dir = root_ / rel;
        fs::create_directories(dir / "resources");
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before findData looks for it.
        std::ofstream(dir / "build.json") << "{\"scenes\": []}";
        return dir;
    }
    fs::path file(const std::string& rel, const std::string& text) {
        // An ofstream does not create folders, so the parents have to exist first.
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << text;
        return root_ / rel;
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

} // namespace

TEST(DataLocation, EachRuleInOrder) {
    TempTree t;
    const fs::path flag = t.data("flag"), env = t.data("env");
    // Just a path: no program file is made there. The search works from where the executable would
    // be, here prefix/bin, which leads to prefix/share/trufflo.
    const fs::path exe = t.root() / "prefix" / "bin" / "trufflo";
    const fs::path installed = t.data("prefix/share/trufflo");
    const fs::path source = t.data("source/data");
    // This marker beside the program points to real data too. The rows that expect "installed"
    // therefore also show that share/trufflo wins over a build tree.
    t.file("prefix/bin/trufflo-build-tree.txt", "data=" + source.string() + "\ngenerated=/g\n");

    struct Case {
        const char* what;
        fs::path flag;
        // Empty stands for a variable that is not set, which differs from one set to a folder
        // without data.
        std::optional<std::string> env;
        fs::path expected;
        std::string rule;
    };
    // The lower-ranked places hold data in every row, so a row passes only if the order is right.
    // In the last row the variable names a folder that was never made, and the search moves on to
    // the installed data.
    const Case cases[] = {
        {"--data comes first", flag, env.string(), flag, "--data"},
        {"then $TRUFFLO_DATA", {}, env.string(), env, "$TRUFFLO_DATA"},
        {"then share/trufflo next to bin/", {}, std::nullopt, installed, "installed"},
        {"a $TRUFFLO_DATA without data falls through",
         {},
         (t.root() / "nothing").string(),
         installed,
         "installed"},
    };
    for (const Case& c : cases) {
        engine::DataSearchResult r = engine::findData({c.flag, c.env, exe});
        // Stops the test here if nothing was found, since the next lines dereference the location.
        ASSERT_TRUE(r.location) << c.what << ": " << r.error;
        EXPECT_EQ(r.location->root, c.expected) << c.what;
        EXPECT_EQ(r.location->rule, c.rule) << c.what;
        EXPECT_TRUE(r.error.empty()) << c.what;
    }
}

TEST(DataLocation, BuildTreeMarkerNamesSourceDataAndGeneratedAssets) {
    TempTree t;
    // No share/trufflo folder exists in this tree and no flag or variable is given, so only the
    // marker can lead to the data.
    const fs::path source = t.data("src/data");
    fs::create_directories(t.root() / "build/generated/resources");
    fs::create_directories(t.root() / "build/generated/locale");
    t.file("build/trufflo-build-tree.txt", "data=" + source.string() + "\ngenerated=" +
                                               (t.root() / "build/generated").string() + "\n");
    // The game in the build folder, and a test program two folders below it.
    for (const char* program : {"build/trufflo", "build/tests/area/test_x"}) {
        // For build/tests/area/test_x the marker is found in build, so the search has to climb
        // from tests/area and not just look beside the program.
        engine::DataSearchResult r = engine::findData({{}, std::nullopt, t.root() / program});
        ASSERT_TRUE(r.location) << program << ": " << r.error;
        EXPECT_EQ(r.location->root, source) << program;
        EXPECT_NE(r.location->rule.find("build tree"), std::string::npos) << program;
        std::vector<fs::path> roots = r.location->resourceRoots();
        ASSERT_EQ(roots.size(), 2u) << program;
        // The order counts: the source resources come first and the generated ones second.
        EXPECT_EQ(roots[0], source / "resources");
        EXPECT_EQ(roots[1], t.root() / "build/generated/resources");
        // data() makes only a resources folder, so the generated locale folder is the one locale
        // folder in this tree.
        ASSERT_EQ(r.location->localeRoots().size(), 1u);
    }
}

TEST(DataLocation, InstalledLayoutHasOneResourceRoot) {
    TempTree t;
    const fs::path installed = t.data("usr/share/trufflo");
    fs::create_directories(installed / "locale");
    engine::DataSearchResult r = engine::findData({{}, std::nullopt, t.root() / "usr/bin/trufflo"});
    ASSERT_TRUE(r.location) << r.error;
    // Without a build tree there are no generated assets, so the list is the installed folder
    // alone.
    EXPECT_EQ(r.location->resourceRoots(), std::vector<fs::path>{installed / "resources"});
    EXPECT_EQ(r.location->localeRoots(), std::vector<fs::path>{installed / "locale"});
}

TEST(DataLocation, MissingDataNamesEveryPlaceTried) {
    TempTree t;
    const fs::path exe = t.root() / "opt/game/bin/trufflo";
    // The variable is set but its folder does not exist, so it must turn up in the message as a
    // place that was tried.
    const std::string env = (t.root() / "no-such-folder").string();
    engine::DataSearchResult r = engine::findData({{}, env, exe});
    EXPECT_FALSE(r.location);
    // The text carries no newline of its own, which lets a caller print it as a one-line error.
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line: " << r.error;
    for (const std::string& place : {env, (t.root() / "opt/game/share/trufflo").string(),
                                     std::string("trufflo-build-tree.txt"), std::string("--data"),
                                     std::string("TRUFFLO_DATA")})
        EXPECT_NE(r.error.find(place), std::string::npos) << "names " << place << ": " << r.error;
    // The flag is empty and adds no entry; the three are the variable's folder, the share folder
    // and the build tree marker.
    EXPECT_EQ(r.tried.size(), 3u);
}

TEST(DataLocation, ADataFlagWithoutDataIsAnErrorEvenWhenOthersHoldData) {
    TempTree t;
    // Good data lies in the installed place, yet it must not be used. A wrong flag ends the
    // search, unlike a wrong $TRUFFLO_DATA, which falls through.
    t.data("prefix/share/trufflo");
    const fs::path wrong = t.root() / "typo";
    engine::DataSearchResult r =
        engine::findData({wrong, std::nullopt, t.root() / "prefix/bin/trufflo"});
    EXPECT_FALSE(r.location);
    EXPECT_NE(r.error.find(wrong.string()), std::string::npos) << r.error;
}

TEST(DataLocation, AMarkerThatNamesNoDataIsReported) {
    TempTree t;
    // The first marker is well formed but its folder is gone; the second has no key at all. Both
    // must end without a location, and the first must name the missing folder.
    t.file("build/trufflo-build-tree.txt", "data=" + (t.root() / "moved-away").string() + "\n");
    t.file("build2/trufflo-build-tree.txt", "garbage without keys\n");
    engine::DataSearchResult moved =
        engine::findData({{}, std::nullopt, t.root() / "build/trufflo"});
    EXPECT_FALSE(moved.location);
    EXPECT_NE(moved.error.find("moved-away"), std::string::npos) << moved.error;
    engine::DataSearchResult garbage =
        engine::findData({{}, std::nullopt, t.root() / "build2/trufflo"});
    EXPECT_FALSE(garbage.location);
    // Asked directly, the marker reader also gives nothing for a file without keys.
    EXPECT_FALSE(engine::buildTreeData(t.root() / "build2/trufflo"));
}
