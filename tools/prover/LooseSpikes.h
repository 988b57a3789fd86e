#pragma once
// Loose spikes: a spike strip (ClassKoluchka) on a dynamic body free to fall or slide, not held
// in place until a piggy sticks to it. The prover watches them like breakables and names them
// apart from fixed spikes.

namespace engine {
class GameObject;
}

namespace prover {

bool isLooseSpikes(const engine::GameObject& o);

} // namespace prover
