#pragma once
// Glues the own body to the connected body (or the world) at their poses when it is made.

#include "engine/physics/Joint2D.h"

namespace engine {

class FixedJoint2D : public Joint2D {
public:
    static void registerType(Registry& registry);

protected:
    b2Joint* createJoint(b2World& world, const Frame& frame) override;
};

} // namespace engine
