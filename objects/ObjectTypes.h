#pragma once
// Registration of the level's characters and pick-ups (piggy, acorn) and of the tutorial
// hints. Runs after the rope registrations: the piggy is a rope anchor.

namespace engine {
class Registry;
}

void registerObjectTypes(engine::Registry& registry);
