#pragma once
// Base of the physics components with an enabled flag (colliders, joints, effectors): the
// world's physics system and a serial number that orders them deterministically.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {

class PhysicsSystem;

class PhysicsBehaviour : public Behaviour {
public:
    // Order of first activation among all physics components of the world; 0 before that.
    uint32_t physicsSerial() const { return serial_; }

protected:
    PhysicsSystem* physics() const { return system_; }
    // Called from awake: finds the system and takes a serial. False (and a log line) when the
    // world has no physics system; the component then stays inert.
    bool bindToPhysics();

private:
    PhysicsSystem* system_ = nullptr;
    uint32_t serial_ = 0;
};

} // namespace engine
