#pragma once
// What a level scene must hold to be playable: a piggy with its body, and an acorn. A prefab
// that lost them (a piggy file emptied by mistake) would otherwise give a level that loads
// silently and can never be won. The level controller logs each fault at the start of a level;
// the level checker (tools/levelcheck) reports them as errors.

#include <string>
#include <vector>

namespace engine {
class World;
}

// The faults of the world's current objects as a level, one sentence each; empty when none.
std::vector<std::string> levelRequirementFaults(const engine::World& world);
