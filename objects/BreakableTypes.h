#pragma once
// Registers the breakable objects and the forces and effects that act on level bodies.

namespace engine {
class Registry;
}

void registerBreakableTypes(engine::Registry& registry);
