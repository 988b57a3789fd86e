/*
 * Describes a circle in local space from the inherited offset and a radius.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Reflection.h"
#include "engine/scene/DataLimits.h"

namespace engine {

void CircleCollider2D::registerType(Registry& registry) {
    registry.add<CircleCollider2D>("CircleCollider2D")
        .base<Collider2D>()
        .field("radius", &CircleCollider2D::radius_)
        .positive(limits::kMaxSize);
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    // While the collider is disabled this requests nothing; onEnable marks the shape dirty later,
    // so the new radius still gets built.
    shapeChanged();
}

void CircleCollider2D::describeShape(ColliderShape& shape) const {
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = offset();
    shape.radius = radius_;
}

} // namespace engine
