#pragma once
// The prover's search: sequences of moves at the moments that matter, within bounds on their
// length and on the runs in all. Iterative deepening: every sequence of d moves is tried before
// any of d + 1 (so the first wins found are the shortest), the runs of shallower bounds are
// kept and extended, and within a depth the sequences go in depth-first order of the tree.
// Each sequence is one headless run in a process of its own, as many at once as there are
// cores. The world is deterministic, so a winning run is the level's replay.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/prover/Job.h"

namespace prover {

struct SearchOptions {
    int workers = 1;    // simulations at once
    int maxDepth = 3;   // moves in a sequence at most
    int maxRuns = 4000; // simulations in all at most
    JobOptions job;
    bool verbose = false; // print every run: its moves, how it ended, the moments after it
};

struct DepthFigures {
    int tried = 0; // sequences of this many moves that could be played
    int won = 0;
    int lost = 0;
    int invalid = 0; // a move that did nothing: not counted as tried
};

struct SearchReport {
    int level = 0;
    bool finished = false; // every sequence up to the depth searched was tried
    int fewest = -1;       // fewest moves of a win; -1: none found
    std::vector<DepthFigures> depths;
    JobResult best; // the quickest of the shortest wins
    int runs = 0;
    double seconds = 0;
    bool nothingWins() const { return !depths.empty() && depths[0].won > 0; }
    bool oneMoveWins() const { return depths.size() > 1 && depths[1].won > 0; }
    // Wins among the sequences of up to `fewest` moves, and how many were tried.
    int winsUpToFewest() const;
    int triedUpToFewest() const;
    int lostUpToFewest() const;
};

class ProverWorld;

// `world` is the opened level at frame 0; every run forks from it.
SearchReport search(ProverWorld& world, int level, const SearchOptions& options);

} // namespace prover
