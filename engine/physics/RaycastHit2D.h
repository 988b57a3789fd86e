#pragma once
// One collider crossed by a line cast. Pointers are valid until objects change.

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr; // null for static colliders
    Vec2 point;                       // where the line enters the collider
    Vec2 normal;                      // surface normal there
    float distance = 0;               // from the start of the line
    float fraction = 0;               // distance / line length
};

} // namespace engine
