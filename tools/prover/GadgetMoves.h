#pragma once
// Gadget moves: a tap on each bubble that can still be burst, and the operated gadgets' moves
// (fan knobs, drag platforms, jump platforms, bolts, valves, winches) as `gadgetMoves()` lists
// them (see docs/levels.md, "Adding a move kind").

#include "tools/prover/Move.h"

namespace prover {

class TapBubbleKind : public MoveKind {
public:
    const char* name() const override { return "tap"; }
    void propose(ProverWorld& world, std::vector<std::unique_ptr<Move>>& out) override;
};

// A slide, drag or tap for each move `gadgetMoves()` lists now; a circle both ways.
class OperateGadgetKind : public MoveKind {
public:
    const char* name() const override { return "gadget"; }
    void propose(ProverWorld& world, std::vector<std::unique_ptr<Move>>& out) override;
};

} // namespace prover
