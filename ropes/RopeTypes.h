#pragma once
// Registers the anchors, the ropes, the rope controller, the cutting and the finger tutorials
// with their designer fields and the methods that scenes, clips and scheduled calls call.
// Call it after registerSpineTypes, whose classes these derive from; a class registered already
// is left as it is.

namespace engine {
class Registry;
}

void registerRopeTypes(engine::Registry& registry);
