// A level whose piggy prefab lost what the level needs (emptied to {}, or its body removed)
// still loads, but the start of the level logs each missing part as an error; the shipped
// piggy gives none.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "SpineWorld.h"
#include "engine/Log.h"
#include "level/ClassLevelController.h"

namespace {

namespace fs = std::filesystem;

// Runs Level_1 against four versions of the piggy prefab and compares the errors logged at the
// level's start with the list each case carries. The damaged prefabs are made by cutting text out
// of the shipped JSON, so they follow later changes to that file. A prefab reaches the game
// through an extra resource root placed ahead of the normal ones, which leaves the shipped data
// untouched.
std::string shippedPiggy() {
    std::ifstream in(fs::path(TRUFFLO_DATA_DIR) / "resources" / "Prefabs" / "Piggy.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped piggy less one component.
std::string piggyWithout(const std::string& type) {
    // Works on plain text: the type must occur in this exact spelling, its object may hold no
    // nested braces, and another component must follow it in the list.
    std::string text = shippedPiggy();
    size_t at = text.find("\"type\": \"" + type + "\"");
    size_t open = text.rfind('{', at), close = text.find('}', at);
    // The + 1 takes the closing brace too: with open at 10 and close at 14, five characters go.
    text.erase(open, close - open + 1);
    // The list separator left behind: ", ," or "[ ,".
    size_t comma = text.find(',', open);
    text.erase(comma, 1);
    return text;
}

struct PiggyCase {
    const char* name;
    std::string prefab;
    std::vector<std::string> errors; // each after "Level_1: "
};

// GoogleTest finds this by overload and prints the case's name in failure messages instead of the
// struct's raw content.
void PrintTo(const PiggyCase& c, std::ostream* out) {
    *out << c.name;
}

class LevelRequirements : public spine_test::SpineWorld,
                          public ::testing::WithParamInterface<PiggyCase> {};

TEST_P(LevelRequirements, AreLoggedAtTheStartOfTheLevel) {
    const PiggyCase& c = GetParam();
    // Case name and process id keep the folders apart when cases run in parallel processes.
    const fs::path extraRoot = fs::temp_directory_path() / ("trufflo-piggy-" + std::string(c.name) +
                                                            std::to_string(::getpid()));
    fs::create_directories(extraRoot / "Prefabs");
    // The temporary stream closes at the end of this statement, so the prefab is fully on disk
    // before the level loads.
    std::ofstream(extraRoot / "Prefabs" / "Piggy.json") << c.prefab;

    makeWorld({.audio = true, .physics = true});
    // The replacement prefab is found before the shipped one.
    std::vector<fs::path> roots = world->resources().roots();
    // Roots are searched in the order they were added, so the list is copied, emptied and rebuilt
    // behind the extra root.
    world->resources().clearRoots();
    world->resources().addRoot(extraRoot);
    for (const auto& r : roots)
        world->resources().addRoot(r);
    ASSERT_TRUE(world->scenes().loadFile(fs::path(TRUFFLO_DATA_DIR) / "build.json"));
    // Capturing has to begin before the scene loads, or errors logged during the load would be
    // missed.
    engine::log::Capture log;
    ASSERT_TRUE(world->loadSceneNow("Level_1"));
    frames(2);
    ASSERT_TRUE(ClassLevelController::LevelController) << "the level runs";
    int found = 0;
    // A search from the right that may start no later than position 0 matches just at the line's
    // beginning, so each match adds 1.
    for (const std::string& line : log.lines())
        found += line.rfind("Level_1: ", 0) == 0;
    // The count rejects surplus errors and the loop below rejects absent ones; for the shipped
    // piggy the count alone decides, with 0 expected.
    EXPECT_EQ(found, static_cast<int>(c.errors.size()));
    for (const std::string& e : c.errors)
        EXPECT_TRUE(log.contains("Level_1: " + e)) << e;
    std::error_code ec;
    fs::remove_all(extraRoot, ec);
}

// The last argument turns the case's name into the test's suffix, as in ".../Emptied", so names
// must be unique and use characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Game, LevelRequirements,
    ::testing::Values(
        PiggyCase{"Shipped", shippedPiggy(), {}},
        PiggyCase{"Emptied",
                  "{}",
                  {"the level has no piggy (no active object with ClassPiggy; is the prefab "
                   "Prefabs/Piggy complete?): it can never be won"}},
        PiggyCase{"WithoutItsBody",
                  piggyWithout("Rigidbody2D"),
                  {"the piggy 'piggy' has no Rigidbody2D (its body)"}},
        PiggyCase{"WithoutItsShape",
                  piggyWithout("CircleCollider2D"),
                  {"the piggy 'piggy' has no collider (its body's shape)"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
