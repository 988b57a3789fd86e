#pragma once
// Gadget moves: a tap on each bubble that can still be burst. Kinds for fans, valves and
// platforms go here as their gadgets come (see docs/levels.md, "Adding a move kind").

#include "tools/prover/Move.h"

namespace prover {

class TapBubbleKind : public MoveKind {
public:
    const char* name() const override { return "tap"; }
    void propose(ProverWorld& world, std::vector<std::unique_ptr<Move>>& out) override;
};

} // namespace prover
