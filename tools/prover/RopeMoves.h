#pragma once
// Rope moves: draw a rope from one anchor to another in reach (press on the first, drag to the
// second, let go), and swipe across a rope that is tied at both ends where cutting is on.

#include "tools/prover/Move.h"

namespace prover {

class TieRopeKind : public MoveKind {
public:
    const char* name() const override { return "rope"; }
    void propose(ProverWorld& world, std::vector<std::unique_ptr<Move>>& out) override;
};

class CutRopeKind : public MoveKind {
public:
    const char* name() const override { return "cut"; }
    void propose(ProverWorld& world, std::vector<std::unique_ptr<Move>>& out) override;
};

} // namespace prover
