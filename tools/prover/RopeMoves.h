#pragma once
// Rope moves: draw a rope from one anchor to another in reach (press on the first, drag to the
// second, let go), and swipe across a rope that is tied at both ends where cutting is on.

#include "engine/core/Math.h"
#include "tools/prover/Move.h"

namespace prover {

class TieRopeKind : public MoveKind {
public:
    const char* name() const override { return "rope"; }
    void propose(ProverWorld& world, std::vector<std::unique_ptr<Move>>& out) override;
};

// Whether a press here would be taken by a gadget (on its colliders, or in its reaction area
// where it reacts only there); a dormant one (a winch with no rope) takes none. A cut swipe
// that would start on one starts from the rope's other side.
bool pressTakenByGadget(engine::Vec2 at);

class CutRopeKind : public MoveKind {
public:
    const char* name() const override { return "cut"; }
    void propose(ProverWorld& world, std::vector<std::unique_ptr<Move>>& out) override;
};

} // namespace prover
