#pragma once
// Box2D's contact filter with one rule added: a collider marked collidesWithStaticOnly touches
// static colliders only (debris that lands on the ground and never pushes a body).

#include <box2d/box2d.h>

namespace engine {

class StaticOnlyFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
};

} // namespace engine
