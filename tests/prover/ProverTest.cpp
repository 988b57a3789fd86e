// The level prover on the shipped levels: the moves it proposes, a run of a sequence, the
// search's figures, and that a found win is a replay a player could perform.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Replay.h"
#include "ropes/ClassRotateRope.h"
#include "tools/prover/Job.h"
#include "tools/prover/LevelFacts.h"
#include "tools/prover/Move.h"
#include "tools/prover/ProverBounds.h"
#include "tools/prover/ProverWorld.h"
#include "tools/prover/RopeMoves.h"
#include "tools/prover/Search.h"
#include "tools/prover/TeachingLevels.h"

namespace {

std::filesystem::path saveDir(const std::string& tag) {
    return std::filesystem::temp_directory_path() /
           ("trufflo-prover-test-" + tag + "-" + std::to_string(::getpid()));
}

struct OpenLevel {
    explicit OpenLevel(int level) : dir(saveDir(std::to_string(level))) {
        ok = world.open(TRUFFLO_DATA_DIR, level, dir, error);
    }
    ~OpenLevel() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    prover::ProverWorld world;
    std::filesystem::path dir;
    std::string error;
    bool ok = false;
};

std::vector<std::string> proposedAt(prover::ProverWorld& w, uint64_t frame) {
    while (w.frame() < frame)
        w.step();
    std::vector<std::unique_ptr<prover::Move>> moves;
    for (auto& kind : prover::makeMoveKinds())
        kind->propose(w, moves);
    std::vector<std::string> labels;
    for (auto& m : moves)
        labels.push_back(m->label());
    return labels;
}

TEST(ProverMoves, RopesGoFromThePiggyToAnchorsInReachOnly) {
    OpenLevel l(2);
    ASSERT_TRUE(l.ok) << l.error;
    const auto labels = proposedAt(l.world, 40);
    // Level 2: two pegs, both in reach of the piggy; a rope between the two fixed pegs would
    // move nothing and is not proposed, nor is cutting (off before level 17).
    EXPECT_EQ(labels,
              (std::vector<std::string>{"rope piggy -> pegLeft", "rope piggy -> pegRight"}));
}

// A bubble is a gadget the prover taps: the tap is proposed while the bubble can burst, the
// tap bursts it, and then it is proposed no more.
TEST(ProverMoves, ABubbleIsTappedOnceAndThenNoMore) {
    prover::ProverWorld w;
    std::string error;
    const auto dir = saveDir("bubble");
    ASSERT_TRUE(w.openScene(TRUFFLO_DATA_DIR,
                            std::string(TRUFFLO_TEST_DATA) + "/levels/BubbleTap.json", dir, error))
        << error;
    const auto before = proposedAt(w, 40);
    ASSERT_EQ(std::count_if(before.begin(), before.end(),
                            [](const std::string& m) { return m.rfind("tap bubble", 0) == 0; }),
              1)
        << ::testing::PrintToString(before);
    const prover::JobResult r = prover::runJob(w, {{0, static_cast<int>(before.size()) - 1}}, {});
    EXPECT_TRUE(r.valid) << r.fault;
    ASSERT_EQ(r.labels.size(), 1u);
    EXPECT_EQ(r.labels[0].rfind("tap bubble", 0), 0u) << r.labels[0];
    for (const auto& m : r.moments)
        for (const auto& mv : m.moves)
            EXPECT_NE(mv.rfind("tap bubble", 0), 0u) << "frame " << m.frame << ": " << mv;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// An ice block sliding down a slope (awake from the start) is not "still": the run waits for
// it, here until it has pushed the acorn over the lip to the piggy with no move at all.
TEST(ProverJob, ASlidingBlockKeepsTheRunGoing) {
    prover::ProverWorld w;
    std::string error;
    const auto dir = saveDir("ice");
    ASSERT_TRUE(w.openScene(TRUFFLO_DATA_DIR,
                            std::string(TRUFFLO_TEST_DATA) + "/levels/IceSlide.json", dir, error))
        << error;
    const prover::JobResult r = prover::runJob(w, {}, {});
    EXPECT_EQ(r.outcome, prover::Outcome::Won) << "stopped at frame " << r.frame;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// An ice block that slid down and stopped is a moment: the acorn it was to push may be free now.
TEST(ProverJob, ABlockComingToRestIsAMoment) {
    prover::ProverWorld w;
    std::string error;
    const auto dir = saveDir("icerest");
    ASSERT_TRUE(w.openScene(TRUFFLO_DATA_DIR,
                            std::string(TRUFFLO_TEST_DATA) + "/levels/IceRest.json", dir, error))
        << error;
    const prover::JobResult r = prover::runJob(w, {}, {});
    const auto rest = std::find_if(r.moments.begin(), r.moments.end(),
                                   [](const auto& m) { return m.why == "a block comes to rest"; });
    ASSERT_NE(rest, r.moments.end()) << "stopped at frame " << r.frame;
    EXPECT_GT(rest->frame, 60u); // after it slid, not at the start
    EXPECT_FALSE(rest->moves.empty());
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// Loose spikes are watched like the breakables: while they slide down the slope the run is not
// "still", and once they have dropped into the thorns (gone) that is a moment, after the slide.
TEST(ProverJob, LooseSpikesFallingAwayAreWaitedForAndAMoment) {
    prover::ProverWorld w;
    std::string error;
    const auto dir = saveDir("loose");
    ASSERT_TRUE(w.openScene(
        TRUFFLO_DATA_DIR, std::string(TRUFFLO_TEST_DATA) + "/levels/LooseSpikes.json", dir, error))
        << error;
    const prover::JobResult r = prover::runJob(w, {}, {});
    const auto rest = std::find_if(r.moments.begin(), r.moments.end(),
                                   [](const auto& m) { return m.why == "a block comes to rest"; });
    ASSERT_NE(rest, r.moments.end()) << "stopped at frame " << r.frame;
    EXPECT_GT(rest->frame, 60u);
    EXPECT_GE(r.frame, rest->frame); // the run went on until the spikes were gone
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The gadgets' own moves: each is proposed (a fan's knob slid either way, the platform dragged
// to each end, the valve circled each way round, the jump platform tapped) and each one played
// moves its gadget (the jump platform's tap goes to its base, and its platform moves); the two
// circles turn the valve's plank opposite ways.
TEST(ProverMoves, EveryGadgetMoveIsProposedAndMovesItsGadget) {
    const std::string fixture = std::string(TRUFFLO_TEST_DATA) + "/levels/GadgetMoves.json";
    std::vector<std::string> labels;
    {
        prover::ProverWorld w;
        std::string error;
        ASSERT_TRUE(w.openScene(TRUFFLO_DATA_DIR, fixture, saveDir("gadgets"), error)) << error;
        labels = proposedAt(w, 40);
    }
    std::vector<int> gadgetMoves;
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i].rfind("slide", 0) == 0 || labels[i].rfind("drag", 0) == 0 ||
            labels[i].rfind("circle", 0) == 0 || labels[i].rfind("tap base", 0) == 0)
            gadgetMoves.push_back(static_cast<int>(i));
    ASSERT_EQ(gadgetMoves.size(), 7u) << ::testing::PrintToString(labels);
    float plankTurn[2] = {0, 0}; // after "circle wheel", after "circle wheel clockwise"
    for (int k : gadgetMoves) {
        prover::ProverWorld w;
        std::string error;
        ASSERT_TRUE(w.openScene(TRUFFLO_DATA_DIR, fixture, saveDir("gadgets"), error)) << error;
        const std::string& label = labels[static_cast<size_t>(k)];
        const prover::JobResult r = prover::runJob(w, {{0, k}}, {});
        EXPECT_TRUE(r.valid) << label << ": " << r.fault;
        if (label.rfind("circle", 0) == 0)
            plankTurn[label.find("clockwise") == std::string::npos ? 0 : 1] =
                w.world().find("valve/plank")->transform().rotation();
    }
    EXPECT_GT(plankTurn[0], 5.0f) << "anticlockwise";
    EXPECT_LT(plankTurn[1], -5.0f) << "clockwise";
    std::error_code ec;
    std::filesystem::remove_all(saveDir("gadgets"), ec);
}

// A winch, once a rope is tied to it, is circled one or three turns either way: anticlockwise
// pays the rope out, clockwise winds it in, about a turn's worth each turn.
TEST(ProverMoves, AWinchIsCircledEitherWayByOneOrThreeTurns) {
    const std::string fixture = std::string(TRUFFLO_TEST_DATA) + "/levels/WinchMoves.json";
    std::vector<std::string> labels;
    {
        prover::ProverWorld w;
        std::string error;
        ASSERT_TRUE(w.openScene(TRUFFLO_DATA_DIR, fixture, saveDir("winch"), error)) << error;
        labels = proposedAt(w, 40);
    }
    struct Case {
        const char* label;
        float turns;
    };
    const Case cases[] = {{"circle crank", 1},
                          {"circle crank 1 turn clockwise", -1},
                          {"circle crank 3 turns anticlockwise", 3},
                          {"circle crank 3 turns clockwise", -3}};
    for (const Case& c : cases) {
        const auto at = std::find(labels.begin(), labels.end(), c.label);
        ASSERT_NE(at, labels.end()) << c.label << " in " << ::testing::PrintToString(labels);
        prover::ProverWorld w;
        std::string error;
        ASSERT_TRUE(w.openScene(TRUFFLO_DATA_DIR, fixture, saveDir("winch"), error)) << error;
        const engine::GameObject* piggy = w.world().find("piggy");
        ASSERT_NE(piggy, nullptr);
        const float before = piggy->transform().position().y;
        const int k = static_cast<int>(at - labels.begin());
        const prover::JobResult r = prover::runJob(w, {{0, k}}, {});
        EXPECT_TRUE(r.valid) << c.label << ": " << r.fault;
        // 0.001 units a degree; the first frames of a press do not turn it.
        const float lowered = before - piggy->transform().position().y;
        EXPECT_NEAR(lowered, 0.36f * c.turns, 0.12f * std::fabs(c.turns)) << c.label;
    }
    // A winch at its upper bound (a ready rope it may not pay out past) offers only winding in.
    {
        prover::ProverWorld w;
        std::string error;
        ASSERT_TRUE(w.openScene(TRUFFLO_DATA_DIR, fixture, saveDir("winch"), error)) << error;
        w.world().find("winch/crank")->getComponent<ClassRotateRope>()->limitDistanceGo.x = 10;
        const auto bounded = proposedAt(w, 40);
        EXPECT_EQ(std::count(bounded.begin(), bounded.end(), "circle crank"), 0);
        EXPECT_EQ(std::count(bounded.begin(), bounded.end(), "circle crank 3 turns anticlockwise"),
                  0);
        EXPECT_EQ(std::count(bounded.begin(), bounded.end(), "circle crank 3 turns clockwise"), 1);
    }
    std::error_code ec;
    std::filesystem::remove_all(saveDir("winch"), ec);
}

// The table's mechanics name the operated gadgets a level holds, counted.
TEST(ProverFacts, TheMechanicsNameTheGadgets) {
    const std::string fixture = std::string(TRUFFLO_TEST_DATA) + "/levels/GadgetMoves.json";
    prover::ProverWorld w;
    std::string error;
    ASSERT_TRUE(w.openScene(TRUFFLO_DATA_DIR, fixture, saveDir("facts"), error)) << error;
    const std::string facts = prover::describeMechanics(w);
    for (const char* part : {"1 acorn", "1 fan", "1 drag platform", "1 valve"})
        EXPECT_NE(facts.find(part), std::string::npos) << part << " in: " << facts;
    EXPECT_EQ(facts.find("bolt"), std::string::npos) << facts;
    std::error_code ec;
    std::filesystem::remove_all(saveDir("facts"), ec);
}

// Loose spikes are a mechanic of their own, named apart from the fixed spike strips.
TEST(ProverFacts, LooseSpikesAreNamedApartFromSpikes) {
    struct Case {
        const char* fixture;
        bool spikes, loose;
    };
    const Case cases[] = {{"LooseSpikes.json", false, true}, {"Level_81.json", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        prover::ProverWorld w;
        std::string error;
        ASSERT_TRUE(w.openScene(TRUFFLO_DATA_DIR,
                                std::string(TRUFFLO_TEST_DATA) + "/levels/" + c.fixture,
                                saveDir("spikes"), error))
            << error;
        const std::string facts = prover::describeMechanics(w) + ",";
        EXPECT_EQ(facts.find(", spikes,") != std::string::npos, c.spikes) << facts;
        EXPECT_EQ(facts.find(", loose spikes,") != std::string::npos, c.loose) << facts;
    }
    std::error_code ec;
    std::filesystem::remove_all(saveDir("spikes"), ec);
}

// A cut swipe must not start where a gadget takes the press (it would work the gadget and cut
// nothing): on a bolt's bar, yes; beside it, or on a winch's crank with no rope yet, no.
TEST(ProverMoves, APressIsTakenOnlyByAGadgetThatTakesPresses) {
    const std::string fixture = std::string(TRUFFLO_TEST_DATA) + "/levels/PressOnGadget.json";
    prover::ProverWorld w;
    std::string error;
    ASSERT_TRUE(w.openScene(TRUFFLO_DATA_DIR, fixture, saveDir("press"), error)) << error;
    while (w.frame() < 40)
        w.step();
    const engine::Vec3 bar = w.world().find("boltLeft/bar")->transform().position();
    const engine::Vec3 crank = w.world().find("winch/crank")->transform().position();
    struct Case {
        const char* what;
        engine::Vec2 at;
        bool taken;
    };
    for (const Case& c : {Case{"the bolt's bar", {bar.x, bar.y}, true},
                          Case{"beside the bar", {bar.x, bar.y + 0.6f}, false},
                          Case{"a dormant winch's crank", {crank.x, crank.y}, false},
                          Case{"open sky", {-5, 3}, false}})
        EXPECT_EQ(prover::pressTakenByGadget(c.at), c.taken) << c.what;
    std::error_code ec;
    std::filesystem::remove_all(saveDir("press"), ec);
}

// A self-moving platform makes moments of its own: it comes in under the piggy on its shelf and
// under the bubble beside it (each once each way across) and turns back at each end, and a run
// with nothing else moving goes on while it runs rather than stopping as still.
TEST(ProverMoments, ASelfMovingPlatformComesUnderThePiggyAndTurns) {
    prover::ProverWorld w;
    std::string error;
    const auto dir = saveDir("platform");
    ASSERT_TRUE(w.openScene(
        TRUFFLO_DATA_DIR, std::string(TRUFFLO_TEST_DATA) + "/levels/AutoPlatform.json", dir, error))
        << error;
    prover::JobOptions o;
    o.maxMoments = 20;
    const prover::JobResult r = prover::runJob(w, {}, o);
    ASSERT_TRUE(r.valid) << r.fault;
    std::vector<uint64_t> under, turns;
    for (const auto& m : r.moments) {
        if (m.why == "a platform comes under")
            under.push_back(m.frame);
        if (m.why == "a platform turns")
            turns.push_back(m.frame);
        EXPECT_EQ(m.moves,
                  (std::vector<std::string>{"rope piggy -> peg", "tap bubble at (-0.5, 2.0)"}))
            << m.why;
    }
    // Back and forth at a steady speed: the turns come evenly. Between two turns it comes under
    // the piggy; running left it also comes under the bubble (running right it starts under it).
    ASSERT_GE(under.size(), 3u) << "moments: " << r.moments.size();
    ASSERT_GE(turns.size(), 3u);
    const double crossing = static_cast<double>(turns[1] - turns[0]);
    EXPECT_GT(crossing, 30);
    for (size_t i = 2; i < turns.size(); ++i)
        EXPECT_NEAR(static_cast<double>(turns[i] - turns[i - 1]), crossing, 3) << i;
    std::vector<long> perCrossing;
    for (size_t i = 1; i < turns.size(); ++i)
        perCrossing.push_back(std::count_if(under.begin(), under.end(), [&](uint64_t f) {
            return f > turns[i - 1] && f < turns[i];
        }));
    for (size_t i = 1; i < perCrossing.size(); ++i)
        EXPECT_EQ(perCrossing[i - 1] + perCrossing[i], 3) << ::testing::PrintToString(perCrossing);
    EXPECT_GT(r.frame, 600u) << "the run stopped while the platform ran";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// A level in the build list whose scene is missing, and one outside the list, are refused. The
// missing scene is made by a data folder of links to the game's own, but for one level's scene
// (every listed level has its scene in the game).
TEST(ProverMoves, AnUnknownLevelIsRefused) {
    namespace fs = std::filesystem;
    const fs::path data(TRUFFLO_DATA_DIR);
    const fs::path partial = saveDir("partial-data");
    fs::create_directories(partial / "scenes");
    for (const auto& e : fs::directory_iterator(data))
        if (e.path().filename() != "scenes")
            fs::create_directory_symlink(e.path(), partial / e.path().filename());
    for (const auto& e : fs::directory_iterator(data / "scenes"))
        if (e.path().filename() != "Level_5.json")
            fs::create_symlink(e.path(), partial / "scenes" / e.path().filename());
    {
        prover::ProverWorld w;
        std::string error;
        EXPECT_FALSE(w.open(partial, 5, saveDir("missing"), error));
        EXPECT_NE(error.find("no scene file"), std::string::npos) << error;
        EXPECT_TRUE(w.open(partial, 4, saveDir("present"), error)) << error;
    }
    std::error_code ec;
    fs::remove_all(partial, ec);
    fs::remove_all(saveDir("missing"), ec);
    fs::remove_all(saveDir("present"), ec);
    OpenLevel outside(500);
    EXPECT_FALSE(outside.ok);
}

TEST(ProverJob, ASequenceIsPlayedAndItsMomentsListed) {
    OpenLevel l(1);
    ASSERT_TRUE(l.ok) << l.error;
    prover::JobOptions o;
    const prover::JobResult nothing = prover::runJob(l.world, {}, o);
    EXPECT_TRUE(nothing.valid);
    EXPECT_EQ(nothing.outcome, prover::Outcome::None);
    ASSERT_FALSE(nothing.moments.empty());
    EXPECT_EQ(nothing.moments[0].frame, 40u);
    EXPECT_EQ(nothing.moments[0].moves, std::vector<std::string>{"rope piggy -> peg"});
}

TEST(ProverJob, ADelayedMoveIsPickedThatManyFramesAfterItsMoment) {
    // Level 3: peg1 at the start, peg2 when it comes into reach (the third moment after).
    struct Case {
        int firstDelay, secondDelay;
    } cases[] = {{0, 0}, {25, 0}, {0, 10}};
    std::vector<uint64_t> plain;
    for (const Case& c : cases) {
        OpenLevel l(3);
        ASSERT_TRUE(l.ok) << l.error;
        const prover::JobResult r =
            prover::runJob(l.world, {{0, 0, c.firstDelay}, {2, 0, c.secondDelay}}, {});
        ASSERT_TRUE(r.valid) << r.fault;
        ASSERT_EQ(r.moveFrames.size(), 2u);
        EXPECT_EQ(r.labels[1], "rope piggy -> peg2");
        if (plain.empty()) {
            plain = r.moveFrames;
            continue;
        }
        EXPECT_EQ(r.moveFrames[0], plain[0] + static_cast<uint64_t>(c.firstDelay));
        if (c.firstDelay == 0) {
            EXPECT_EQ(r.moveFrames[1], plain[1] + static_cast<uint64_t>(c.secondDelay));
        }
    }
}

TEST(ProverJob, AMoveThatIsNotThereMakesTheSequenceImpossible) {
    OpenLevel l(1);
    ASSERT_TRUE(l.ok) << l.error;
    const prover::JobResult r = prover::runJob(l.world, {{0, 5}}, prover::JobOptions{});
    EXPECT_FALSE(r.valid);
    EXPECT_NE(r.fault.find("no move 5"), std::string::npos) << r.fault;
}

TEST(ProverJob, ResultsSurviveTheTripBetweenProcesses) {
    prover::JobResult r;
    r.valid = false;
    r.fault = "rope piggy -> peg did nothing";
    r.outcome = prover::Outcome::Lost;
    r.frame = 321;
    r.labels = {"rope piggy -> peg"};
    r.moveFrames = {40};
    r.moments = {{3, 50, "far point", {"a", "b"}}};
    r.script = "{\"version\": 1}";
    prover::JobResult back;
    ASSERT_TRUE(prover::fromJson(prover::toJson(r), back));
    EXPECT_EQ(prover::toJson(back), prover::toJson(r));
    EXPECT_FALSE(prover::fromJson("{\"valid\": true}", back));
    EXPECT_FALSE(prover::fromJson("not json", back));
}

// The search gives the same figures and the same win with one worker as with several, and
// its win is a replay that starts on the piggy and ends on an anchor.
TEST(ProverSearch, FindsTheShortestWinTheSameOnAnyNumberOfWorkers) {
    prover::SearchReport reports[2];
    const int workers[2] = {1, 4};
    engine::Vec2 piggyAt, lastAnchorAt;
    for (int i = 0; i < 2; ++i) {
        OpenLevel l(3);
        ASSERT_TRUE(l.ok) << l.error;
        if (i == 0) {
            const engine::GameObject* piggy = l.world.world().find("piggy");
            const engine::GameObject* peg = l.world.world().find("peg2");
            ASSERT_TRUE(piggy && peg);
            piggyAt = {piggy->transform().position().x, piggy->transform().position().y};
            lastAnchorAt = {peg->transform().position().x, peg->transform().position().y};
        }
        prover::SearchOptions o;
        o.workers = workers[i];
        reports[i] = prover::search(l.world, 3, o);
    }
    for (const auto& r : reports) {
        EXPECT_EQ(r.fewest, 2); // level 3: two acorns, two ropes
        EXPECT_FALSE(r.nothingWins());
        EXPECT_FALSE(r.oneMoveWins());
        EXPECT_GT(r.winsUpToFewest(), 0);
        EXPECT_LT(r.winsUpToFewest(), r.triedUpToFewest());
    }
    EXPECT_EQ(reports[0].runs, reports[1].runs);
    EXPECT_EQ(reports[0].winsUpToFewest(), reports[1].winsUpToFewest());
    EXPECT_EQ(reports[0].best.script, reports[1].best.script);

    std::string error;
    auto replay = engine::Replay::parse(reports[0].best.script, "best", error);
    ASSERT_TRUE(replay) << error;
    const auto& e = replay->events();
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ(e.front().type, engine::ReplayEvent::Type::Down);
    // The first drag starts on the piggy (within its body: it may have moved a little since
    // the level loaded); the last ends on peg2.
    EXPECT_LT(engine::Vec2::distance(e.front().position, piggyAt), 0.66f);
    EXPECT_EQ(e.back().type, engine::ReplayEvent::Type::Up);
    EXPECT_NEAR(e.back().position.x, lastAnchorAt.x, 0.05f);
    EXPECT_NEAR(e.back().position.y, lastAnchorAt.y, 0.05f);
}

// A run with a depth bound of 0 only plays "doing nothing"; with too few runs the search says
// it did not finish.
TEST(ProverSearch, KeepsItsBounds) {
    OpenLevel l(3);
    ASSERT_TRUE(l.ok) << l.error;
    prover::SearchOptions o;
    o.workers = 2;
    o.maxDepth = 0;
    prover::SearchReport r = prover::search(l.world, 3, o);
    EXPECT_EQ(r.runs, 1);
    EXPECT_EQ(r.fewest, -1);
    o.maxDepth = 3;
    o.maxRuns = 3;
    r = prover::search(l.world, 3, o);
    EXPECT_LE(r.runs, 3);
    EXPECT_FALSE(r.finished);
}

} // namespace

TEST(ProverBounds, ALevelsOwnBoundsAreReadAndBadOnesNamed) {
    struct Case {
        const char* text;
        int level;                  // when read: this level's bounds ...
        prover::LevelBounds bounds; // ... are these
        const char* error;          // when refused: a part of the message
    };
    const Case cases[] = {
        {R"({"40": {"maxRuns": 8000}, "79": {"maxDepth": 5, "moments": 5, "horizon": 1200}})",
         79,
         {5, std::nullopt, 5, 1200},
         ""},
        {R"({"40": {"maxRuns": 8000}})", 40, {std::nullopt, 8000, std::nullopt, std::nullopt}, ""},
        {R"({"40": {"maxRuns": 8000}})", 12, {}, ""},
        {"{}", 1, {}, ""},
        {R"({"80": {"maxDepth": 4}})", 0, {}, "bounds.json: \"80\": a level number 1..79"},
        {R"({"0": {"maxDepth": 4}})", 0, {}, "\"0\": a level number"},
        {R"({"079": {"maxDepth": 4}})", 0, {}, "\"079\": a level number"},
        {R"({"level 7": {"maxDepth": 4}})", 0, {}, "\"level 7\": a level number"},
        {R"({"7": {"maxDepth": -1}})", 0, {}, "\"7\".maxDepth: -1 is out of range 0..6"},
        {R"({"7": {"maxDepth": 7}})", 0, {}, "\"7\".maxDepth: 7 is out of range 0..6"},
        {R"({"7": {"maxRuns": 0}})", 0, {}, "\"7\".maxRuns: 0 is out of range 1..1000000"},
        {R"({"7": {"moments": 51}})", 0, {}, "\"7\".moments: 51 is out of range"},
        {R"({"7": {"horizon": 30}})", 0, {}, "\"7\".horizon: 30 is out of range"},
        {R"({"7": {"maxDepht": 4}})", 0, {}, "\"7\".maxDepht: unknown bound"},
        {R"({"7": {"maxDepth": 4.5}})", 0, {}, "\"7\".maxDepth: a whole number"},
        {R"({"7": {"maxDepth": "4"}})", 0, {}, "\"7\".maxDepth: a whole number"},
        {R"({"7": 4})", 0, {}, "\"7\": an object of bounds"},
        {R"([{"7": {}}])", 0, {}, "bounds.json: an object keyed by level number"},
        {R"({"7": {)", 0, {}, "bounds.json: not JSON"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto read = prover::parseProverBounds(c.text, "bounds.json", error);
        if (*c.error) {
            EXPECT_FALSE(read) << c.text;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
            continue;
        }
        ASSERT_TRUE(read) << c.text << " -> " << error;
        const prover::LevelBounds b = read->forLevel(c.level);
        EXPECT_EQ(b.maxDepth, c.bounds.maxDepth) << c.text;
        EXPECT_EQ(b.maxRuns, c.bounds.maxRuns) << c.text;
        EXPECT_EQ(b.moments, c.bounds.moments) << c.text;
        EXPECT_EQ(b.horizon, c.bounds.horizon) << c.text;
    }
}

TEST(ProverBounds, TheLevelsBoundsGoOverTheDefaultsAndTheCommandLinesOverThem) {
    std::string error;
    const auto read = prover::parseProverBounds(
        R"({"79": {"maxDepth": 5, "maxRuns": 30000, "moments": 5}})", "bounds.json", error);
    ASSERT_TRUE(read) << error;
    prover::SearchOptions base;
    base.workers = 3;
    const prover::SearchOptions usual = read->optionsFor(40, base);
    EXPECT_EQ(usual.maxDepth, base.maxDepth);
    EXPECT_EQ(usual.maxRuns, base.maxRuns);
    EXPECT_EQ(usual.job.maxMoments, base.job.maxMoments);
    const prover::SearchOptions own = read->optionsFor(79, base);
    EXPECT_EQ(own.maxDepth, 5);
    EXPECT_EQ(own.maxRuns, 30000);
    EXPECT_EQ(own.job.maxMoments, 5);
    EXPECT_EQ(own.job.horizon, base.job.horizon);
    EXPECT_EQ(own.workers, 3);
    prover::LevelBounds fixed;
    fixed.maxRuns = 50;
    const prover::SearchOptions given = read->optionsFor(79, base, fixed);
    EXPECT_EQ(given.maxDepth, 5);
    EXPECT_EQ(given.maxRuns, 50);
}

TEST(ProverBounds, TheShippedFileIsReadAndAFolderWithoutOneHasNoBoundsOfItsOwn) {
    std::string error;
    const auto shipped = prover::readProverBounds(
        std::filesystem::path(TRUFFLO_DATA_DIR) / prover::kBoundsFile, error);
    ASSERT_TRUE(shipped) << error;
    EXPECT_FALSE(shipped->levels.empty());
    const auto none = prover::readProverBounds(saveDir("no-bounds") / "prover_bounds.json", error);
    ASSERT_TRUE(none) << error;
    EXPECT_TRUE(none->levels.empty());
}

TEST(ProverTeachingLevels, TheDesignersListIsReadAndBadLinesAreNamed) {
    struct Case {
        const char* text;
        std::vector<int> levels; // when read
        const char* error;       // when refused: a part of the message
    };
    const Case cases[] = {
        {"# comment\n\n1 a rope\n  6 the swing\n17\tcutting\n", {1, 6, 17}, ""},
        {"3\n11 a bubble\r\n", {3, 11}, ""},
        {"", {}, ""},
        {"1 a rope\nrope 2\n", {}, "line 2: a level number 1..79 first, got 'rope 2'"},
        {"80 past the end\n", {}, "line 1"},
        {"0\n", {}, "line 1"},
        {"12x\n", {}, "line 1"},
        {"4\n4 again\n", {}, "line 2: level 4 is listed twice"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        std::string error;
        const auto levels = prover::readTeachingLevels(in, error);
        if (*c.error) {
            EXPECT_FALSE(levels) << c.text;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
        } else {
            ASSERT_TRUE(levels) << c.text << " -> " << error;
            EXPECT_EQ(*levels, c.levels) << c.text;
        }
    }
}

TEST(ProverSearch, ALevelWhereWaitingLosesIsStillSearched) {
    // Level 71: the crate under the acorn burns down on a clock, so doing nothing loses; the
    // moves made before the loss still lead to the win.
    OpenLevel l(71);
    ASSERT_TRUE(l.ok) << l.error;
    prover::SearchOptions o;
    o.workers = 2;
    const prover::SearchReport r = prover::search(l.world, 71, o);
    ASSERT_FALSE(r.depths.empty());
    EXPECT_EQ(r.depths[0].lost, 1);
    EXPECT_EQ(r.fewest, 3);
    EXPECT_FALSE(r.oneMoveWins());
}
