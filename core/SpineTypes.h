#pragma once
// Registers core's classes: the base behaviours, sound and music, the body chain and pointer
// selection, and the bases of the buttons and dialogs, with their designer fields and the
// methods scenes, clips, scheduled calls and broadcasts call. The first game registration.

namespace engine {
class Registry;
}

void registerSpineTypes(engine::Registry& registry);
