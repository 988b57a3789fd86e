#pragma once
// Bubble moves: a tap on a bubble that has not burst (press, and let go two frames later), and
// the moment a movable body passes under or over a bubble (the time to let go of what it holds).

#include "tools/prover/Moments.h"
#include "tools/prover/Move.h"

namespace prover {

class TapBubbleKind : public MoveKind {
public:
    const char* name() const override { return "tap"; }
    void propose(ProverWorld& world, std::vector<std::unique_ptr<Move>>& out) override;
};

// A movable body (the piggy, a swing) crosses the vertical line through a bubble.
class PassesBubble : public MomentRule {
public:
    const char* name() const override { return "passes a bubble"; }
    bool fires(const Snapshot& before, const Snapshot& now) const override;
};

} // namespace prover
