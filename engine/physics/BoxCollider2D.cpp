/*
 * Turns a size and the inherited offset into one four-cornered polygon in local space, and asks
 * the base class for a rebuild whenever the size is set.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Reflection.h"
#include "engine/scene/DataLimits.h"

namespace engine {

void BoxCollider2D::registerType(Registry& registry) {
    registry.add<BoxCollider2D>("BoxCollider2D")
        .base<Collider2D>()
        .field("size", &BoxCollider2D::size_)
        .positive(limits::kMaxSize);
}

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::describeShape(ColliderShape& shape) const {
    // Size (2, 1) at offset (3, 0) gives corners (2, -0.5) to (4, 0.5), counter-clockwise.
    Vec2 h = size_ * 0.5f;
    Vec2 c = offset();
    shape.kind = ColliderShape::Kind::Polygons;
    shape.polygons = {
        {c + Vec2{-h.x, -h.y}, c + Vec2{h.x, -h.y}, c + Vec2{h.x, h.y}, c + Vec2{-h.x, h.y}}};
}

} // namespace engine
