// Numbers and names in data files are checked where they are read: whole numbers must fit an
// int, other numbers a float, transforms the world, enums their list, and build-list names must
// stay inside the scene folder. Each fault names the file, the JSON pointer and what is
// accepted; the rest of the file loads.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/Log.h"
#include "engine/anim/AnimationFiles.h"
#include "engine/input/Replay.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneList.h"

using namespace engine;
using testing_support::TempDir;

namespace {

// Calm is 0 and Hungry is 1, so a number for this enum is accepted only in [0, 1]. The name list
// given to the registry must keep the same order as the enumerators.
enum class Mood { Calm, Hungry };

// The defaults of count and weight are neither 0 nor 1, so a refused value that was stored as zero
// or clamped to a limit would show up in the comparison with 7 and 2.
class Counter : public Behaviour {
public:
    int count = 7;
    float weight = 2;
    Vec3 home;
    Mood mood = Mood::Calm;
    std::vector<int> steps;
};

struct NumberCase {
    const char* name;
    // Spliced in right after the name key, so it needs at least one key and must carry neither the
    // object's outer braces nor a trailing comma.
    const char* object; // the keys of one object, components included
    // Joined to the prefix without a separator and compared for equality, so it has to begin with
    // a slash and give the full message, including the rejected value.
    const char* error;  // the one error, after "n.json: /objects/0"
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name on failure,
// where it would otherwise dump the raw bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadedNumbers : public ::testing::TestWithParam<NumberCase> {
protected:
    void SetUp() override {
        registerCoreTypes(registry);
        // The strings are the JSON keys the cases use. A key missing here would be reported as an
        // unknown field, and the case would see the wrong message.
        registry.add<Counter>("Counter")
            .field("count", &Counter::count)
            .field("weight", &Counter::weight)
            .field("home", &Counter::home)
            .field("mood", &Counter::mood, {"Calm", "Hungry"})
            .field("steps", &Counter::steps);
        world = std::make_unique<World>(registry);
    }
    // Declared before world, so it is destroyed after it: the world never outlives the registry it
    // was built with.
    Registry registry;
    std::unique_ptr<World> world;
};

TEST_P(LoadedNumbers, AreRefusedWithWhatIsAcceptedAndDefaultsStay) {
    const NumberCase& c = GetParam();
    // With the object part "scale": 1e4 this gives {"objects": [{"name": "o", "scale": 1e4}]}, so
    // each pointer in the errors starts at /objects/0.
    std::string text = std::string(R"({"objects": [{"name": "o", )") + c.object + "}]}";
    log::Capture capture;
    auto r = SceneFile::loadSceneFromText(*world, text, "n.json");
    ASSERT_TRUE(r.loaded);
    // Exactly one error: a bad number must not set off further reports. The assertion also guards
    // the errors[0] reads below.
    ASSERT_EQ(r.errors.size(), 1u) << text;
    EXPECT_EQ(r.errors[0], std::string("n.json: /objects/0") + c.error);
    EXPECT_TRUE(capture.contains(r.errors[0]));
    GameObject* o = world->find("o");
    ASSERT_NE(o, nullptr);
    // A vector with one bad element is dropped whole. For "position": [3, 1e5] the valid 3 is not
    // kept either, and the object stays at the origin.
    EXPECT_EQ(o->transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(o->transform().localScale(), Vec3(1, 1, 1));
    // The position, scale and rotation cases have no Counter, so its defaults are compared only
    // where the component was loaded.
    if (auto* counter = o->getComponent<Counter>()) {
        EXPECT_EQ(counter->count, 7);
        EXPECT_EQ(counter->weight, 2);
        EXPECT_EQ(counter->mood, Mood::Calm);
    }
}

// Each case name becomes part of the test name, so it must be unique and made of letters and
// digits. The values sit beyond different limits: 3000000000 passes 2147483647 but fits 64 bits,
// 18446744073709551615 is too large even for a signed 64-bit integer, and 1e39 exceeds the largest
// float, about 3.4e38. For a list or vector the pointer goes down to the element, so [0, 1e300] in
// home is reported at /home/1.
INSTANTIATE_TEST_SUITE_P(
    Engine, LoadedNumbers,
    ::testing::Values(
        NumberCase{"WholeNumberAsHugeFloat",
                   R"("components": [{"type": "Counter", "count": 1e30}])",
                   "/components/0/count: expected a whole number in [-2147483648, 2147483647], "
                   "got 1e+30"},
        NumberCase{"WholeNumberBeyondInt",
                   R"("components": [{"type": "Counter", "count": 3000000000}])",
                   "/components/0/count: expected a whole number in [-2147483648, 2147483647], "
                   "got 3000000000"},
        NumberCase{"WholeNumberBeyondInt64",
                   R"("components": [{"type": "Counter", "count": 18446744073709551615}])",
                   "/components/0/count: expected a whole number in [-2147483648, 2147483647], "
                   "got 18446744073709551615"},
        NumberCase{"FloatBeyondFloat", R"("components": [{"type": "Counter", "weight": -1e39}])",
                   "/components/0/weight: expected a number within +-3.4e38, got -1e+39"},
        NumberCase{"VectorElementBeyondFloat",
                   R"("components": [{"type": "Counter", "home": [0, 1e300]}])",
                   "/components/0/home/1: expected a number within +-3.4e38, got 1e+300"},
        NumberCase{"ListElementBeyondInt",
                   R"("components": [{"type": "Counter", "steps": [1, 2, -1e10]}])",
                   "/components/0/steps/2: expected a whole number in [-2147483648, 2147483647], "
                   "got -10000000000"},
        NumberCase{"EnumNumberOutsideItsList", R"("components": [{"type": "Counter", "mood": 5}])",
                   "/components/0/mood: expected a name or a number in [0, 1], got 5"},
        NumberCase{"PositionOutsideTheWorld", R"("position": [3, 1e5])",
                   "/position/1: expected a number in [-10000, 10000], got 100000"},
        NumberCase{"ScaleTooLarge", R"("scale": 1e4)",
                   "/scale: expected a number in [-1000, 1000], got 10000"},
        NumberCase{"ScaleElementBeyondFloat", R"("scale": [1, 1e39])",
                   "/scale/1: expected a number in [-1000, 1000], got 1e+39"},
        NumberCase{"RotationBeyondFloat", R"("rotation": 1e39)",
                   "/rotation: expected a number in [-1000000, 1000000], got 1e+39"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(BuildListNames, ThatLeadOutOfTheSceneFolderAreRefused) {
    TempDir dir;
    // The last name reaches the file with two backslashes, which JSON reads as one, so the name
    // under test is back\slash.
    for (const char* name : {"../secret", "a/b", "..", ".", "", "back\\\\slash"}) {
        // The bad name is put second, after a good one, which is why the error is expected at
        // /scenes/1.
        auto file =
            dir.write("build.json", std::string(R"({"scenes": ["Startup", ")") + name + "\"]}");
        SceneList list;
        // One name is set beforehand while the file holds two. A count of 1 afterwards shows that
        // not even the valid "Startup" was taken over.
        list.setNames({"Kept"});
        log::Capture capture;
        EXPECT_FALSE(list.loadFile(file)) << name;
        EXPECT_TRUE(capture.contains("/scenes/1: expected a scene name")) << name;
        EXPECT_EQ(list.count(), 1) << "the list is left as it was";
    }
}

// Each clip has one number out of range. 10 frames at a rate of 1e-30 would last 1e31 seconds, far
// past the limit on length, so the rate has its own lower bound. An oversized element in a key's
// value is reported for the value as a whole, with the pointer ending at /value and not at
// /value/1.
TEST(ClipNumbers, BeyondWhatAPoseOrAClockHoldsAreRefused) {
    struct Case {
        const char* clip;
        const char* error;
    } cases[] = {
        {R"({"length": 1e39, "tracks": []})",
         "c.anim.json: /length: expected a number in [0, 1000000]"},
        {R"({"frameRate": 1e-30, "frames": 10, "tracks": []})",
         "c.anim.json: /frameRate: expected a number in [0.01, 1000]"},
        {R"({"length": 1, "tracks": [{"path": "a", "property": "position",
             "keys": [{"t": 0, "value": [0, 1e39]}]}]})",
         "c.anim.json: /tracks/0/keys/0/value: expected [x, y] or [x, y, z]"},
        {R"({"length": 1, "tracks": [{"path": "a", "property": "rotation",
             "keys": [{"t": 1e300, "value": 5}]}]})",
         "c.anim.json: /tracks/0/keys/0/t: expected a number in [0, 1000000]"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        auto result = readClipFile(dir.write("c.anim.json", c.clip), "c");
        bool found = false;
        // A substring search, because the expected text leaves out the end of the message; any of
        // the reported errors may match.
        for (const auto& e : result.errors)
            found = found || e.find(c.error) != std::string::npos;
        EXPECT_TRUE(found) << c.clip << "\n" << (result.errors.empty() ? "" : result.errors[0]);
    }
}

TEST(ReplayNumbers, OutsideTheWorldOrBeyondAnyRunAreRefused) {
    struct Case {
        const char* event;
        const char* error;
    } cases[] = {
        {R"({"frame": 3, "type": "down", "x": 1e39, "y": 0})",
         "r.json: /events/0/x: expected a number in [-10000, 10000]"},
        {R"({"frame": 3, "type": "move", "x": 0, "y": -20000})",
         "r.json: /events/0/y: expected a number in [-10000, 10000]"},
        {R"({"frame": 18446744073709551615, "type": "up", "x": 0, "y": 0})",
         "r.json: /events/0/frame: expected a frame number in [0, 10000000]"},
    };
    // The whole message is compared here, since parse() hands back a single error string instead
    // of a list.
    for (const Case& c : cases) {
        std::string error;
        auto replay = Replay::parse(std::string(R"({"version": 1, "events": [)") + c.event + "]}",
                                    "r.json", error);
        EXPECT_FALSE(replay) << c.event;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // Both limits belong to the accepted range: -10000 and 10000 must parse. The two raw strings
    // join into one JSON text.
    EXPECT_TRUE(Replay::parse(R"({"version": 1, "events": [{"frame": 3, "type": "down", "x": )"
                              R"(-10000, "y": 10000}]})",
                              "r.json", error))
        << error;
}

} // namespace
