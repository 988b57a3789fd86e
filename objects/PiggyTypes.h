#pragma once
// Registration of the piggy's animation base and its costume pieces. Runs after the rope
// registrations (the piggy is a rope anchor) and after the spine's (the pieces are animations).

namespace engine {
class Registry;
}

void registerPiggyTypes(engine::Registry& registry);
