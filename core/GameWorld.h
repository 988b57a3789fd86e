#pragma once
// The engine world the game's process-wide singletons work in: the fader, the music player and
// the sound effects create their objects there, and the static helpers read its clocks, screen
// and camera. One of the game's singletons.
//
// The app sets it right after making its world (setGameWorld); tests set their own. A game
// behaviour that wakes while none is set adopts its own world, so a world that only loads
// scenes still works. The pointer is cleared when that world is destroyed.

namespace engine {
class World;
}

// The running world; throws std::logic_error when no world has been set.
engine::World& gameWorld();
// The running world, or nullptr.
engine::World* gameWorldOrNull();
// Makes `world` the running world (nullptr clears it).
void setGameWorld(engine::World* world);
// Sets `world` as the running world only when none is set.
void adoptGameWorld(engine::World& world);
