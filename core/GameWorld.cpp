/*
 * Holds one process-wide pointer to the running world. setGameWorld also puts a GameWorldLink into
 * that world, whose destructor clears the pointer when the world ends.
 */
#include "core/GameWorld.h"

#include <stdexcept>

#include "engine/core/System.h"
#include "engine/core/World.h"

namespace {

engine::World* current = nullptr;

// Lives inside the world it watches: its destructor runs when that world ends.
class GameWorldLink : public engine::System {
public:
    explicit GameWorldLink(engine::World& world) : world_(world) {}
    ~GameWorldLink() override {
        // Another world may have been set since, and its pointer must outlast this one.
        if (current == &world_)
            current = nullptr;
    }

private:
    engine::World& world_;
};

} // namespace

engine::World& gameWorld() {
    if (!current)
        throw std::logic_error("no game world is set (setGameWorld)");
    return *current;
}

engine::World* gameWorldOrNull() {
    return current;
}

void setGameWorld(engine::World* world) {
    current = world;
    // A world that is set again keeps its first link.
    if (world && !world->system<GameWorldLink>())
        world->addSystem<GameWorldLink>(*world);
}

void adoptGameWorld(engine::World& world) {
    if (!current)
        setGameWorld(&world);
}
