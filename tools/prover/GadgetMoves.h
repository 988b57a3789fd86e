#pragma once
// Gadget moves: a tap on each bubble that can still be burst, and the gadgets' own moves
// (objects/gadgets/GadgetMoves.h): slide a fan's knob, drag a platform to each end of its rail,
// tap a jump platform or a bolt, circle a valve or a winch. See docs/levels.md, "Adding a move
// kind".

#include "tools/prover/Move.h"

namespace prover {

class TapBubbleKind : public MoveKind {
public:
    const char* name() const override { return "tap"; }
    void propose(ProverWorld& world, std::vector<std::unique_ptr<Move>>& out) override;
};

class GadgetKind : public MoveKind {
public:
    const char* name() const override { return "gadget"; }
    void propose(ProverWorld& world, std::vector<std::unique_ptr<Move>>& out) override;
};

} // namespace prover
