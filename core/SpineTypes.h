#pragma once
// Registers the game's framework behaviours (base behaviours, sound and music, the level
// controller and score, the fader and loading screen, and the minimal classes they call) with
// their designer fields and the methods scenes, clips, scheduled calls and broadcasts call.

namespace engine {
class Registry;
}

void registerSpineTypes(engine::Registry& registry);
