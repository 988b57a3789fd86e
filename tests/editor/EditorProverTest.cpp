// The editor's background proof on tiny fixture levels: the checker and the prover in a forked
// process, the result read back without waiting on the editor's side.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

#include "app/EditorProver.h"

namespace {

std::string fixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(TRUFFLO_TEST_DATA) / "editor" / name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

prover::LevelBounds bounds(int maxDepth, int maxRuns) {
    prover::LevelBounds b;
    b.maxDepth = maxDepth;
    b.maxRuns = maxRuns;
    return b;
}

// Polls until the proof is done; the deadline only keeps a hung child from hanging the test.
editor::ProofResult prove(EditorProver& prover, const std::string& text, int level) {
    EXPECT_TRUE(prover.start(text, level));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto r = prover.poll())
            return *r;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "the proof did not end";
    return {};
}

TEST(EditorProver, ProvesAWinnableLevelAndNotAnUnwinnableOne) {
    EditorProver prover(TRUFFLO_DATA_DIR, 3, bounds(2, 200));
    // Level 1 is a teaching level: the one rope that wins it is allowed.
    const editor::ProofResult win = prove(prover, fixture("tiny_win.json"), 1);
    EXPECT_TRUE(win.loaded) << win.error;
    EXPECT_TRUE(win.checked);
    EXPECT_EQ(win.fewest, 1);
    EXPECT_TRUE(win.teaching);
    EXPECT_TRUE(win.proven());
    EXPECT_NE(win.shortestWin.find("rope piggy -> peg"), std::string::npos) << win.shortestWin;
    EXPECT_NE(win.replay.find("\"down\""), std::string::npos);

    // The acorn out of reach and another out of the view: no win, and the checker names the
    // object out of the view.
    const editor::ProofResult lose = prove(prover, fixture("tiny_nowin.json"), 1);
    EXPECT_TRUE(lose.loaded) << lose.error;
    EXPECT_EQ(lose.fewest, -1);
    EXPECT_FALSE(lose.proven());
    EXPECT_FALSE(lose.checked);
    bool named = false;
    for (const auto& f : lose.findings)
        named = named || (f.fault && f.object == 5);
    EXPECT_TRUE(named) << "a fault on acornAway (/objects/5)";
}

TEST(EditorProver, ANearCopyOfAnotherLevelIsAFault) {
    std::ifstream in(std::filesystem::path(TRUFFLO_DATA_DIR) / "scenes" / "Level_8.json");
    std::ostringstream level8;
    level8 << in.rdbuf();
    EditorProver prover(TRUFFLO_DATA_DIR, 3, bounds(1, 50));
    const editor::ProofResult r = prove(prover, level8.str(), 30);
    EXPECT_FALSE(r.checked);
    bool named = false;
    for (const auto& f : r.findings)
        named = named || f.text.rfind("Level_30 and Level_8 are near copies", 0) == 0;
    EXPECT_TRUE(named);
    EXPECT_FALSE(r.proven());
}

TEST(EditorProver, ACancelEndsTheProofAndAnUnreadableLevelSaysSo) {
    EditorProver prover(TRUFFLO_DATA_DIR, 3, bounds(3, 1500));
    ASSERT_TRUE(prover.start(fixture("tiny_nowin.json"), 30));
    prover.cancel();
    EXPECT_FALSE(prover.poll()); // nothing runs, nothing comes

    const editor::ProofResult bad = prove(prover, "{\"objects\": [", 30);
    EXPECT_FALSE(bad.loaded);
    EXPECT_FALSE(bad.error.empty());
    EXPECT_FALSE(bad.proven());
}

TEST(EditorProver, ResultsCrossTheProcessBoundaryWhole) {
    editor::ProofResult r;
    r.fewest = 3;
    r.wins = 4;
    r.tried = 43;
    r.lost = 8;
    r.oneMoveWins = true;
    r.teaching = true;
    r.shortestWin = "rope piggy -> peg1 at frame 40";
    r.findings.push_back({false, 2, "hill: a warning"});
    editor::ProofResult back;
    ASSERT_TRUE(proofResultFromJson(proofResultJson(r), back));
    EXPECT_EQ(proofResultJson(back), proofResultJson(r));
    EXPECT_FALSE(proofResultFromJson("{\"fewest\": 1}", back));
}

} // namespace
