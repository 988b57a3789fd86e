/*
 * Finds the level body behind a collider.
 */
#include "objects/LevelBodyOf.h"

#include "core/bodies/ClassStaticObjects.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

ClassStaticObjects* levelBodyOf(const engine::Collider2D& collider) {
    // The collider's own object wins, so a child with its own ClassStaticObjects is found before
    // its parent's body.
    if (auto* own = collider.gameObject().getComponent<ClassStaticObjects>())
        return own;
    if (engine::Rigidbody2D* body = collider.attachedRigidbody())
        return body->gameObject().getComponent<ClassStaticObjects>();
    return nullptr;
}
