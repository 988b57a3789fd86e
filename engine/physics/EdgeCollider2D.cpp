/*
 * Keeps a list of local points and describes them to the collider base as a polyline; replacing
 * the points reports a shape change.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Reflection.h"
#include "engine/scene/DataLimits.h"

namespace engine {

void EdgeCollider2D::registerType(Registry& registry) {
    registry.add<EdgeCollider2D>("EdgeCollider2D")
        .base<Collider2D>()
        .field("points", &EdgeCollider2D::points_)
        .range(-limits::kWorldExtent, limits::kWorldExtent);
}

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider2D::describeShape(ColliderShape& shape) const {
    shape.kind = ColliderShape::Kind::Polyline;
    shape.polyline.clear();
    // The offset is added here, so points() still returns the points as they were set.
    for (Vec2 p : points_)
        shape.polyline.push_back(p + offset());
}

} // namespace engine
