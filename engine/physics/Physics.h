#pragma once
// Entry points of the physics layer: registering its components for scene files and
// installing its system into a world.

#include "engine/physics/PhysicsSettings.h"

namespace engine {

class Registry;
class World;
class PhysicsSystem;

// Rigidbody2D, the colliders, the joints and PointEffector2D.
void registerPhysicsTypes(Registry& registry);

// Adds the physics system to the world (once; later calls return the same one).
PhysicsSystem& installPhysics(World& world, const PhysicsSettings& settings = {});

} // namespace engine
