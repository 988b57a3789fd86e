#pragma once
// Registration of the story cut-scene and the main menu's scenery (after the level's objects,
// since the menu piggy and the decorative acorn derive from them).

namespace engine {
class Registry;
}

void registerStoryTypes(engine::Registry& registry);
