// The tutorial hints of the teaching levels: each shows while its move is still to be made and
// is gone once the move is made (the shipped replay makes it); doing nothing leaves it as it is.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/Replay.h"
#include "tools/prover/ProverWorld.h"

namespace {

struct HintCase {
    int level;
    const char* hint;  // the hint's object name in the level
    bool shownAtStart; // else a chain shows it once the level is ready for the move
    uint64_t goneBy;   // the replay's move has removed it by this frame
};

// 11: the tap hint goes when the acorn the tap let go falls past; 2: the finger on the right peg
// goes when the piggy swings to the acorn under it; 3: the finger on the second peg shows once the
// piggy has passed under the first, and goes at the second acorn; 17: the swipe hint goes when the
// cut piggy falls; 25: the fan hint shows once the piggy hangs in the wind's path and goes when it
// is blown to the acorn; 26, 31 and 33: the drag hint, the valve's circling hint and the bolt's tap
// hint go at the first press.
constexpr HintCase kCases[] = {
    {2, "pegHint", true, 340},    {3, "peg2Hint", false, 400}, {11, "picBoom", true, 80},
    {17, "cutHint", true, 90},    {25, "fanHint", false, 260}, {26, "dragHint", true, 80},
    {31, "circleHint", true, 80}, {33, "tapHint", true, 80},
};

constexpr uint64_t kIdleFrames = 600;

class LevelHint : public ::testing::TestWithParam<HintCase> {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("trufflo-hints-" + std::to_string(GetParam().level) + "-" +
                std::to_string(::getpid()));
        std::string error;
        ASSERT_TRUE(world_.open(TRUFFLO_DATA_DIR, GetParam().level, dir_, error)) << error;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void frame(engine::Replay* replay) {
        world_.world().input().beginFrame();
        if (replay)
            replay->apply(world_.world(), world_.frame());
        world_.world().frame(1.0f / 60.0f);
    }
    engine::GameObject* shown() { return world_.world().find(GetParam().hint); }

    prover::ProverWorld world_;
    std::filesystem::path dir_;
};

TEST_P(LevelHint, DoingNothingLeavesItAsItIs) {
    const HintCase& c = GetParam();
    frame(nullptr);
    EXPECT_EQ(shown() != nullptr, c.shownAtStart);
    while (world_.frame() < kIdleFrames)
        frame(nullptr);
    EXPECT_EQ(shown() != nullptr, c.shownAtStart) << "after " << kIdleFrames << " idle frames";
}

TEST_P(LevelHint, TheMoveMakesItGo) {
    const HintCase& c = GetParam();
    std::string error;
    auto replay = engine::Replay::load(std::filesystem::path(TRUFFLO_DATA_DIR) / "replays" /
                                           ("Level_" + std::to_string(c.level) + ".json"),
                                       error);
    ASSERT_TRUE(replay) << error;
    engine::Ref<engine::GameObject> seen;
    bool everShown = false;
    uint64_t goneAt = 0;
    while (world_.frame() < c.goneBy + 60) {
        frame(&*replay);
        if (engine::GameObject* h = shown()) {
            seen = h;
            everShown = true;
            goneAt = 0;
        } else if (everShown && goneAt == 0) {
            goneAt = world_.frame();
        }
    }
    ASSERT_TRUE(everShown) << "the hint never showed";
    ASSERT_NE(goneAt, 0u) << "the hint is still there at frame " << world_.frame();
    EXPECT_LE(goneAt, c.goneBy);
    EXPECT_FALSE(seen) << "the hint is removed, not just hidden";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelHint, ::testing::ValuesIn(kCases), [](const auto& testCase) {
    return "Level_" + std::to_string(testCase.param.level);
});

} // namespace
