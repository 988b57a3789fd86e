// The background proof's state machine, driven by a runner the test finishes by hand, and the
// checker lines mapped onto the objects they name.

#include <gtest/gtest.h>

#include "editor/ProofJob.h"

namespace {

class HandRunner : public editor::ProofRunner {
public:
    bool start(const std::string& text, int forLevel) override {
        started.push_back(text);
        level = forLevel;
        running = true;
        return true;
    }
    // A result is handed out once: both flags are cleared, so the next poll is empty until another
    // start and finish. The verdict comes from the last text started, where exactly "winnable"
    // gives two moves and anything else gives no win.
    std::optional<editor::ProofResult> poll() override {
        if (!running || !finish)
            return std::nullopt;
        running = false;
        finish = false;
        editor::ProofResult r;
        r.fewest = started.back() == "winnable" ? 2 : -1;
        return r;
    }
    // Counts only the calls that stop a running proof, so a cancel while idle does not disturb the
    // figure the tests compare.
    void cancel() override {
        if (running)
            ++cancelled;
        running = false;
    }
    std::vector<std::string> started;
    int level = 0;
    int cancelled = 0;
    bool running = false;
    bool finish = false;
};

TEST(ProofJob, ProvesOnceTheLevelIsStill) {
    HandRunner runner;
    editor::ProofJob job(runner, 30, 1.0);
    job.changed("winnable", 10.0);
    job.update(10.5);
    EXPECT_EQ(job.state(), editor::ProofJob::State::Waiting);
    EXPECT_TRUE(runner.started.empty());
    job.changed("unwinnable", 10.8); // another edit: the wait starts again
    // Only 0.7 seconds have passed since the edit at 10.8, although 1.5 have passed since the
    // first one. The one-second wait runs from the latest change.
    job.update(11.5);
    EXPECT_TRUE(runner.started.empty());
    job.changed("winnable", 11.6);
    // Now 1.1 seconds after the edit at 11.6, so the proof starts, and with the newest text.
    job.update(12.7);
    ASSERT_EQ(runner.started.size(), 1u);
    EXPECT_EQ(runner.started[0], "winnable");
    EXPECT_EQ(runner.level, 30);
    EXPECT_EQ(job.state(), editor::ProofJob::State::Running);
    job.update(13.0);
    EXPECT_FALSE(job.result());
    runner.finish = true;
    job.update(13.1);
    ASSERT_TRUE(job.result());
    EXPECT_TRUE(job.result()->proven());
    EXPECT_FALSE(job.stale());
    EXPECT_EQ(job.state(), editor::ProofJob::State::Idle);
}

TEST(ProofJob, AnEditCancelsTheRunningProofAndStalesTheResult) {
    HandRunner runner;
    editor::ProofJob job(runner, 5, 0.5);
    job.changed("winnable", 0);
    job.update(1);
    runner.finish = true;
    job.update(1.1);
    ASSERT_TRUE(job.result() && job.result()->proven());

    job.changed("unwinnable", 2);
    EXPECT_TRUE(job.stale()); // the old figures stay on show, marked
    job.update(3);
    ASSERT_EQ(runner.started.size(), 2u);
    // This edit arrives while the second proof runs, so the job must cancel it and go back to
    // waiting.
    job.changed("unwinnable again", 3.1);
    EXPECT_EQ(runner.cancelled, 1);
    EXPECT_EQ(job.state(), editor::ProofJob::State::Waiting);
    EXPECT_TRUE(job.result()->proven()) << "a cancelled proof leaves the last result";

    job.changed("winnable", 3.2); // back to the proven text: nothing to run
    EXPECT_FALSE(job.stale());
    EXPECT_EQ(job.state(), editor::ProofJob::State::Idle);
    job.update(10);
    // Still the two earlier starts: long after the half-second wait, the restored text has not
    // caused a third.
    EXPECT_EQ(runner.started.size(), 2u);
}

TEST(ProofJob, ProvenNeedsTheCheckerAndNoCheapWin) {
    struct Case {
        const char* what;
        editor::ProofResult r;
        bool proven;
    };
    // Builds a result that counts as proven, then applies one case's change, so a failing row
    // points to the field it altered.
    auto with = [](auto change) {
        editor::ProofResult r;
        r.fewest = 2;
        change(r);
        return r;
    };
    const Case cases[] = {
        {"a win", with([](auto&) {}), true},
        {"no win", with([](auto& r) { r.fewest = -1; }), false},
        {"a checker fault", with([](auto& r) { r.checked = false; }), false},
        {"doing nothing wins", with([](auto& r) { r.nothingWins = true; }), false},
        {"one move wins", with([](auto& r) { r.oneMoveWins = true; }), false},
        {"one move wins a teaching level", with([](auto& r) {
             r.oneMoveWins = true;
             r.teaching = true;
         }),
         true},
        {"does not load", with([](auto& r) { r.loaded = false; }), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.r.proven(), c.proven) << c.what;
}

TEST(ProofJob, CheckerLinesNameTheirObjects) {
    // The position in this list is the object's number. Object 0 has an empty name, which must not
    // match any message.
    const std::vector<std::string> names = {"", "hill", "piggy", "peg", "peg2"};
    const std::pair<const char*, int> cases[] = {
        {"/objects/3: the anchor is outside the view", 3},
        {"/objects/3 (ball): a body overlaps", 3},
        {"hill: edges 2 and 4 cross", 1},
        {"peg2 and piggy overlap", 2}, // the first object named, in file order
        {"/objects/9: no such object", -1},
        {"a level needs an acorn", -1},
        {"pegs are fine", -1}, // a whole word only
    };
    // With five names, /objects/9 is out of range and gives -1. In the fourth case both piggy (2)
    // and peg2 (4) are named, and the lower number wins over the order in the sentence.
    for (const auto& [text, object] : cases)
        EXPECT_EQ(editor::findingObject(text, names), object) << text;
}

} // namespace
