/*
 * Keeps a polygon outline and hands it to the collider base as convex pieces, which are computed
 * on demand and cached.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Reflection.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/scene/DataLimits.h"

namespace engine {

void PolygonCollider2D::registerType(Registry& registry) {
    registry.add<PolygonCollider2D>("PolygonCollider2D")
        .base<Collider2D>()
        .field("points", &PolygonCollider2D::points_)
        .range(-limits::kWorldExtent, limits::kWorldExtent);
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

const std::vector<std::vector<Vec2>>& PolygonCollider2D::convexPieces() const {
    // The outline may also have been set by a scene file or a copy, so compare, not flag.
    if (piecesOf_ != points_) {
        // Reached on the first call for the default square too, since piecesOf_ starts out empty.
        pieces_ = convexDecomposition(points_, 8);
        piecesOf_ = points_;
    }
    return pieces_;
}

void PolygonCollider2D::describeShape(ColliderShape& shape) const {
    shape.kind = ColliderShape::Kind::Polygons;
    // This is a copy, so adding the offset leaves the cached pieces in local space and a new
    // offset needs no new split.
    shape.polygons = convexPieces();
    for (auto& piece : shape.polygons)
        for (Vec2& p : piece)
            p += offset();
}

} // namespace engine
