#pragma once
// Registers the bodies, the pointer selection, the anchors, the ropes and the rope controller
// with their designer fields and the methods that scenes, clips and scheduled calls call.
// Call it after the framework's own types (registerSpineTypes), whose classes these derive from;
// a class registered already is left as it is.

namespace engine {
class Registry;
}

void registerRopeTypes(engine::Registry& registry);
