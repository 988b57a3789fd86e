#pragma once
// Registration of the start-up, main-menu and level-selector behaviours.

namespace engine {
class Registry;
}

void registerMenuTypes(engine::Registry& registry);
