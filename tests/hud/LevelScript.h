#pragma once
// Shared by the undo and hint tests: moves as pointer events, a level's proven moves, and the
// level's state as exact bits (every body's pose and velocities, every rope with its ends).

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Replay.h"

namespace hud_test {

using Move = std::vector<engine::ReplayEvent>;

// A swipe from a to b starting at `frame`, one step a frame.
Move swipe(uint64_t frame, engine::Vec2 a, engine::Vec2 b, int steps = 12);
Move tap(uint64_t frame, engine::Vec2 at);
// The level's shipped replay, and its moves (each one press-to-release).
engine::Replay provenReplay(int level);
std::vector<Move> provenMoves(int level);

struct WorldState {
    std::vector<std::string> bodies;
    std::vector<std::string> ropes;
    bool operator==(const WorldState&) const = default;
};
WorldState stateOf(engine::World& world);

} // namespace hud_test
