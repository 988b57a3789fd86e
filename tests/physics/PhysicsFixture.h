/*
 * Gives each test its own registry, world and physics system, then lets it build bodies, step time
 * and read the results. The constructor fixes the order: types are registered first, the world is
 * made from that registry, and physics is installed last. The builders return objects that belong
 * to the world, so tests hold plain pointers and must not use them after destroying an object.
 */
#pragma once
// A small physics world for the tests: registry, world and system, and builders for bodies.

#include <gtest/gtest.h>

#include "engine/core/CoreTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        registerCoreTypes(registry);
        registerPhysicsTypes(registry);
        world = std::make_unique<World>(registry);
        world->renderEnabled = false;
        physics = &installPhysics(*world);
    }

    // One fixed step per frame.
    void step(int steps = 1) {
        // Each frame lasts 0.02 s, so step(50) is one second.
        for (int i = 0; i < steps; ++i)
            world->frame(0.02f);
    }

    GameObject* box(const char* name, Vec2 at, Vec2 size,
                    RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* o = world->createObject(name);
        o->transform().setPosition(at);
        o->addComponent<Rigidbody2D>()->setBodyType(type);
        o->addComponent<BoxCollider2D>()->setSize(size);
        return o;
    }
    GameObject* ball(const char* name, Vec2 at, float radius,
                     RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* o = world->createObject(name);
        o->transform().setPosition(at);
        o->addComponent<Rigidbody2D>()->setBodyType(type);
        o->addComponent<CircleCollider2D>()->setRadius(radius);
        return o;
    }
    // A static floor whose top is at y = 0.
    GameObject* floor(float width = 40) {
        GameObject* o = world->createObject("floor");
        // The box is 1 high, so its centre sits half a unit below its top.
        o->transform().setPosition({0, -0.5f});
        o->addComponent<BoxCollider2D>()->setSize({width, 1});
        return o;
    }
    // The floor has no Rigidbody2D, so there is no body to be had from it.
    static Rigidbody2D* body(GameObject* o) { return o->getComponent<Rigidbody2D>(); }

    // Declared before world, so it is destroyed after the world that was built from it.
    Registry registry;
    std::unique_ptr<World> world;
    PhysicsSystem* physics = nullptr;
};

} // namespace physics_test
