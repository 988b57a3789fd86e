#pragma once
// World-wide physics settings, fixed when the physics system is installed (gravity and
// iterations can also be changed later through the system).

#include "engine/core/Math.h"

namespace engine {

struct PhysicsSettings {
    Vec2 gravity{0, -9.81f}; // world units (metres) per second squared
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;      // point tests and line casts see trigger colliders
    bool queriesStartInColliders = true; // a line cast reports colliders holding its start
};

} // namespace engine
