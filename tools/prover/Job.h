#pragma once
// One simulation of the search: play a level with a given sequence of moves, each at a given
// moment, then wait and see. It tells how the sequence ends, and lists the moments after its
// last move and the moves that make sense at each (the search's next sequences).

#include <cstdint>
#include <string>
#include <vector>

#include "tools/prover/ProverWorld.h"

namespace prover {

// A move of a sequence: the `move`-th proposal at the `moment`-th moment after the move before
// (or after the start).
struct Step {
    int moment = 0;
    int move = 0;
    int delay = 0; // frames after the moment before the move is picked (to test its window)
};

struct JobOptions {
    int startFrame = 40;  // the first moment: when a player could first act
    int maxMoments = 8;   // moments listed after the last move
    int horizon = 900;    // frames waited after the last move for an outcome
    int maxFrames = 3600; // no run goes longer
    int quietFrames = 90; // everything still this long with acorns left: nothing more happens
    int effectDelay = 3;  // frames after a move before asking whether it took effect
};

struct MomentFound {
    int index = 0; // its place among the moments since the last move (a Step's `moment`)
    uint64_t frame = 0;
    std::string why;
    std::vector<std::string> moves;
};

struct JobResult {
    bool valid = true; // every move of the sequence was possible and did something
    std::string fault; // why not
    Outcome outcome = Outcome::None;
    uint64_t frame = 0;               // the frame the outcome came (or the run stopped)
    std::vector<std::string> labels;  // the sequence's moves ...
    std::vector<uint64_t> moveFrames; // ... and the frames they started
    std::vector<MomentFound> moments; // after the last move
    std::string script;               // the pointer script (JSON), for a won run
};

JobResult runJob(ProverWorld& world, const std::vector<Step>& sequence, const JobOptions& options);

std::string toJson(const JobResult& r);
bool fromJson(const std::string& text, JobResult& r);

} // namespace prover
