/*
 * Plays one sequence of moves on a level and packs what came of it into a result that can travel
 * as JSON. Each pass of the runJob loop first drives the move in hand or checks its effect, then
 * asks the MomentWatcher for a moment, then steps the world and decides whether to stop. A move
 * goes from `active` to `checking` and is then dropped, and no moment is looked for meanwhile.
 * Once the sequence is used up, further moments are listed with the moves proposed at each, until
 * an outcome, a still level or a frame limit ends the run.
 */
#include "tools/prover/Job.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Json.h"
#include "objects/ClassAcorn.h"
#include "ropes/ClassRopeObject.h"
#include "tools/prover/Moments.h"
#include "tools/prover/Move.h"

namespace prover {

namespace {

constexpr float kStillSpeed = 0.02f;

// Nothing moves, burns or breaks (`fireLeft`: the breakables' fire endurance a frame ago).
bool everythingStill(ProverWorld& world, long& fireLeft, int& blocks) {
    const Snapshot s = Snapshot::take(world);
    // The caller starts both values at -1, so the first call finds a difference and reports
    // movement. The new values are stored before any return, because each call must compare with
    // the frame just before it.
    const bool burning = s.fireLeft != fireLeft || s.blocks != blocks;
    fireLeft = s.fireLeft;
    blocks = s.blocks;
    if (burning || s.blockSpeed > kStillSpeed)
        return false;
    for (const auto& b : s.bodies)
        if (b.velocity.magnitude() > kStillSpeed)
            return false;
    for (const auto& p : s.platforms) // a running platform brings new moments
        if (p.velocity.magnitude() > kStillSpeed)
            return false;
    // The snapshot leaves flying acorns out of its bodies, so they are asked for here.
    for (ClassAcorn* a : ClassAcorn::ArrAcorns.items())
        if (a->isFlying)
            return false;
    return true;
}

// A Step's `move` is an index into this list. It means the same move only as long as the kinds,
// and the proposals within each kind, come in the same order on every run.
std::vector<std::unique_ptr<Move>> proposals(ProverWorld& world,
                                             std::vector<std::unique_ptr<MoveKind>>& kinds) {
    std::vector<std::unique_ptr<Move>> moves;
    for (auto& k : kinds)
        k->propose(world, moves);
    return moves;
}

std::string scriptText(const engine::Replay& script) {
    // The process id in the name keeps provers running side by side from writing over each other's
    // file.
    const std::filesystem::path tmp = std::filesystem::temp_directory_path() /
                                      ("trufflo-prover-script-" + std::to_string(::getpid()));
    std::string text;
    if (saveScript(script, tmp)) {
        std::ifstream in(tmp);
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    // With an error code the removal does not throw, so a file that was never written does no
    // harm; the text is then empty.
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    return text;
}

} // namespace

JobResult runJob(ProverWorld& world, const std::vector<Step>& sequence, const JobOptions& o) {
    JobResult r;
    auto kinds = makeMoveKinds();
    MomentWatcher watcher;
    size_t next = 0;     // the sequence's next move
    int momentsSeen = 0; // moments since the last move
    bool watching = false;
    std::unique_ptr<Move> active, checking;
    int moveStep = 0;
    uint64_t checkAt = 0, lastMoveEnd = 0;
    int still = 0;
    uint64_t delayedTo = 0; // a delayed move is picked at this frame (0: none waits)
    long fireLeft = -1;     // the breakables' fire endurance and count a frame ago
    int blocks = -1;

    for (;;) {
        const uint64_t f = world.frame();
        if (f >= static_cast<uint64_t>(o.maxFrames))
            break;
        if (!watching && !active && !checking && f >= static_cast<uint64_t>(o.startFrame)) {
            watcher.restart(world);
            watching = true;
            momentsSeen = 0;
        }
        if (active) {
            // Example: a bubble tap picked at frame 100 is driven with steps 0 to 3 on frames 100
            // to 103. Step 4 returns false on frame 104, and with an effectDelay of 3 the effect
            // is checked on frame 107.
            if (!active->drive(world, moveStep++)) {
                checking = std::move(active);
                checkAt = f + o.effectDelay;
                lastMoveEnd = f;
            }
        } else if (checking && f >= checkAt) {
            if (!checking->tookEffect(world)) {
                r.valid = false;
                r.fault = checking->label() + " did nothing";
                r.frame = f;
                return r;
            }
            checking.reset();
            // After a restart the next observe answers "now", and that happens further down in
            // this same pass. So moment 0 after a move is the frame on which its effect was
            // confirmed.
            watcher.restart(world);
            watching = true;
            momentsSeen = 0;
        }
        const bool delayDone = delayedTo != 0 && f >= delayedTo;
        // While a delayed pick waits, `delayedTo == 0` is what keeps the watcher from being asked,
        // since the block at the top of the loop switches `watching` back on.
        if (delayDone || (watching && !active && !checking && delayedTo == 0)) {
            const char* why = delayDone ? "delayed" : watcher.observe(world);
            if (why) {
                const bool due =
                    next < sequence.size() && (delayDone || momentsSeen == sequence[next].moment);
                // With a delay of 12, a moment at frame 200 sets delayedTo to 212. `next` has not
                // advanced by then, so `!delayDone` is needed to keep the same delay from starting
                // again.
                if (due && !delayDone && sequence[next].delay > 0) {
                    // Wait; the move is picked from what makes sense then.
                    delayedTo = f + static_cast<uint64_t>(sequence[next].delay);
                    watching = false;
                } else if (next < sequence.size()) {
                    if (due) {
                        delayedTo = 0;
                        auto moves = proposals(world, kinds);
                        const int pick = sequence[next].move;
                        // The list is drawn up from the world as it is now, so an index that was
                        // good at another moment or delay can fall outside it.
                        if (pick < 0 || pick >= static_cast<int>(moves.size())) {
                            r.valid = false;
                            r.fault = "no move " + std::to_string(pick) + " at frame " +
                                      std::to_string(f);
                            r.frame = f;
                            return r;
                        }
                        active = std::move(moves[pick]);
                        r.labels.push_back(active->label());
                        r.moveFrames.push_back(f);
                        ++next;
                        moveStep = 0;
                        watching = false;
                        // The first step is driven at once, so the press enters the world step of
                        // the frame noted in moveFrames.
                        active->drive(world, moveStep++);
                    }
                    ++momentsSeen;
                } else if (static_cast<int>(r.moments.size()) < o.maxMoments) {
                    // Moments where no move makes sense are not listed (nor counted against
                    // the limit), but keep their place in the count.
                    MomentFound m;
                    // The index is counted up before the list of moves is known, so that it
                    // matches what a later run compares with Step::moment.
                    m.index = momentsSeen++;
                    m.frame = f;
                    m.why = why;
                    for (auto& mv : proposals(world, kinds))
                        m.moves.push_back(mv->label());
                    if (!m.moves.empty())
                        r.moments.push_back(std::move(m));
                }
            }
        }

        world.step();

        r.outcome = world.outcome();
        r.frame = world.frame();
        if (r.outcome != Outcome::None)
            break;
        if (next == sequence.size() && !active && !checking) {
            // Both limits must pass. With a horizon of 900 and a startFrame of 40, a run without
            // moves stops after frame 940, and one whose last move ended at frame 300 after frame
            // 1200.
            if (f > lastMoveEnd + static_cast<uint64_t>(o.horizon) &&
                f > static_cast<uint64_t>(o.startFrame + o.horizon))
                break;
            // everythingStill stands first so that it runs each time and keeps the fire and block
            // values fresh. With no acorns left the count stays at 0, which leaves the level the
            // whole horizon to reach its outcome.
            still =
                everythingStill(world, fireLeft, blocks) && world.acornsLeft() > 0 ? still + 1 : 0;
            if (still > o.quietFrames && f > static_cast<uint64_t>(o.startFrame))
                break;
        }
    }
    if (r.outcome == Outcome::Won)
        r.script = scriptText(world.script());
    return r;
}

std::string toJson(const JobResult& r) {
    engine::Json j;
    j["valid"] = r.valid;
    j["fault"] = r.fault;
    j["outcome"] = static_cast<int>(r.outcome);
    j["frame"] = r.frame;
    j["labels"] = r.labels;
    j["moveFrames"] = r.moveFrames;
    j["script"] = r.script;
    // Set even when there are no moments, because fromJson requires the key.
    j["moments"] = engine::Json::array();
    for (const auto& m : r.moments)
        j["moments"].push_back(
            {{"index", m.index}, {"frame", m.frame}, {"why", m.why}, {"moves", m.moves}});
    return j.dump();
}

// Reads back what toJson writes, with the same keys and the outcome as its number. A missing key
// or a wrong type throws and gives false; `r` may then be partly filled, so use it only after
// true.
bool fromJson(const std::string& text, JobResult& r) {
    try {
        const engine::Json j = engine::Json::parse(text);
        r.valid = j.at("valid").get<bool>();
        r.fault = j.at("fault").get<std::string>();
        r.outcome = static_cast<Outcome>(j.at("outcome").get<int>());
        r.frame = j.at("frame").get<uint64_t>();
        r.labels = j.at("labels").get<std::vector<std::string>>();
        r.moveFrames = j.at("moveFrames").get<std::vector<uint64_t>>();
        r.script = j.at("script").get<std::string>();
        r.moments.clear();
        for (const auto& m : j.at("moments"))
            r.moments.push_back({m.at("index").get<int>(), m.at("frame").get<uint64_t>(),
                                 m.at("why").get<std::string>(),
                                 m.at("moves").get<std::vector<std::string>>()});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace prover
