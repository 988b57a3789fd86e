/*
 * Registers the physics component types in dependency order and gives a world its single physics
 * system. Registration touches only the registry, while installation acts on one world.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"

namespace engine {

void registerPhysicsTypes(Registry& registry) {
    Rigidbody2D::registerType(registry);
    Collider2D::registerType(registry); // bases before the classes that name them
    BoxCollider2D::registerType(registry);
    CircleCollider2D::registerType(registry);
    PolygonCollider2D::registerType(registry);
    EdgeCollider2D::registerType(registry);
    // Also a base: the distance, slider, hinge and fixed joints follow it. The hinge names Joint2D
    // as its base and registers the motor and limit fields itself, so LimitedJoint2D has no entry
    // here.
    Joint2D::registerType(registry);
    DistanceJoint2D::registerType(registry);
    SliderJoint2D::registerType(registry);
    HingeJoint2D::registerType(registry);
    FixedJoint2D::registerType(registry);
    PointEffector2D::registerType(registry);
}

PhysicsSystem& installPhysics(World& world, const PhysicsSettings& settings) {
    // A system already present is returned as it is, and the settings passed in this call are
    // ignored.
    if (PhysicsSystem* existing = world.system<PhysicsSystem>())
        return *existing;
    return *world.addSystem<PhysicsSystem>(world, settings);
}

} // namespace engine
