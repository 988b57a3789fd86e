#pragma once
// What a level is made of, in a designer's words: its acorns, its anchors by kind, its threats.

#include <string>

namespace prover {

class ProverWorld;

// "2 acorns (1 physical), 2 pegs, 1 swing, spikes, loose spikes"; read from the level as it loaded.
std::string describeMechanics(ProverWorld& world);

} // namespace prover
