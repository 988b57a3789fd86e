#pragma once
// Registers the level backgrounds, rocks and the background photo for scene files.

namespace engine {
class Registry;
}

void registerBackgroundTypes(engine::Registry& registry);
