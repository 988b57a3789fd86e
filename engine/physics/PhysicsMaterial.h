#pragma once
// Surface properties of a collider. Touching colliders combine their frictions by the square
// root of the product and their bounciness by the larger of the two.

namespace engine {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

} // namespace engine
