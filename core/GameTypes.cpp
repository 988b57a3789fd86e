/*
 * Registers the engine's core types; the system installer ignores its arguments and returns no
 * platform.
 */
#include "core/GameTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

void registerGameTypes(engine::Registry& registry) {
    engine::registerCoreTypes(registry);
}

std::unique_ptr<engine::Platform> installGameSystems(engine::World&, const GameSetup&) {
    return nullptr;
}
