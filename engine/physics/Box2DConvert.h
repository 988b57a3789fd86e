#pragma once
// Conversions between the engine's vectors and Box2D's, for the physics .cpp files only.

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider2D;

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

inline b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}

// Every fixture of ours points back at its collider.
inline Collider2D* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Sum of the transform versions from `t` up to (not including) `stop`: changes whenever code
// moves, turns, scales or re-parents any of them (physics write-backs leave it alone).
inline uint32_t poseStamp(const Transform& t, const Transform* stop = nullptr) {
    uint32_t sum = 0;
    for (const Transform* p = &t; p && p != stop; p = p->parent())
        sum += p->version() * 2654435761u + 1;
    return sum;
}

} // namespace engine
