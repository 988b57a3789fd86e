/*
 * Looks up the world's physics system and takes a serial from it; on failure the system pointer
 * stays null, which derived components test before using physics.
 */
#include "engine/physics/PhysicsBehaviour.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

bool PhysicsBehaviour::bindToPhysics() {
    system_ = world().system<PhysicsSystem>();
    if (!system_) {
        log::error("'" + gameObject().name() +
                   "' has a physics component but the world has no physics system");
        return false;
    }
    serial_ = system_->nextSerial();
    return true;
}

} // namespace engine
