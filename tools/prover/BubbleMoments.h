#pragma once
// The bubble moment: a movable body (the piggy, a swing) passes under or over a bubble, the
// time to let go of what the bubble holds. (The tap itself is TapBubbleKind, GadgetMoves.h.)

#include "tools/prover/Moments.h"

namespace prover {

// A movable anchor crosses the vertical line through a bubble that can still be tapped.
class PassesBubble : public MomentRule {
public:
    const char* name() const override { return "passes a bubble"; }
    bool fires(const Snapshot& before, const Snapshot& now) const override;
};

} // namespace prover
