#pragma once

namespace engine {
class Registry;
// Registers the engine's core components (Camera) for scene files.
void registerCoreTypes(Registry& registry);
} // namespace engine
