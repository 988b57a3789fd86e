#pragma once
// The player's moves as the prover tries them. A move kind looks at the level as it is now and
// proposes the moves that make sense (a rope to an anchor in reach, a cut of a rope that holds
// something); a move then drives the pointer frame by frame, exactly as a player's finger would,
// and says afterwards whether it did anything. New gadgets plug in as new kinds (see
// docs/levels.md, "Adding a move kind").

#include <memory>
#include <string>
#include <vector>

namespace prover {

class ProverWorld;

class Move {
public:
    virtual ~Move() = default;
    // For reports and replays' notes: "rope piggy -> peg1".
    virtual std::string label() const = 0;
    // Puts this frame's pointer events for the move's frame `step` (0 first) into the world.
    // Returns false when the move has ended (nothing was put in for this step).
    virtual bool drive(ProverWorld& world, int step) = 0;
    // Asked a few frames after the move ended: did it change the level (a rope was tied, a rope
    // was cut)? A move that did nothing is not counted as a tried sequence.
    virtual bool tookEffect(ProverWorld& world) = 0;
};

class MoveKind {
public:
    virtual ~MoveKind() = default;
    virtual const char* name() const = 0;
    // Appends the moves that make sense now, in a fixed order (the search names a move by its
    // place in the list, so the same state must give the same list).
    virtual void propose(ProverWorld& world, std::vector<std::unique_ptr<Move>>& out) = 0;
};

// Every kind the prover knows, in the order their moves are listed.
std::vector<std::unique_ptr<MoveKind>> makeMoveKinds();

} // namespace prover
