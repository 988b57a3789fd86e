#pragma once
// The self-moving platform's moments: it comes in under a movable body or a bubble (the time to
// cut the piggy down, or to burst the bubble, so that what falls lands on the platform) and it
// turns back at an end of its rail (the time a player waits for).

#include "tools/prover/Moments.h"

namespace prover {

// Every running self-moving platform, for the snapshot.
std::vector<Snapshot::Platform> runningPlatforms();

// A platform's top comes in under a movable anchor or a bubble above it: its near edge passes
// the anchor's (or the bubble's) vertical line. The time to cut the piggy down onto it, or to
// let go of what the bubble holds.
class PlatformComesUnder : public MomentRule {
public:
    const char* name() const override { return "a platform comes under"; }
    bool fires(const Snapshot& before, const Snapshot& now) const override;
};

// A platform turns back: it stops at an end of its rail (where it waits a few steps before it
// runs back), or its velocity along the rail changes sign.
class PlatformTurns : public MomentRule {
public:
    const char* name() const override { return "a platform turns"; }
    bool fires(const Snapshot& before, const Snapshot& now) const override;
};

} // namespace prover
