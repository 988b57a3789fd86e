#pragma once
// A simple polygon (any winding, convex or not), split into convex pieces for the simulation.

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    static void registerType(Registry& registry);

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    // The convex pieces the outline was split into (local space, without the offset).
    const std::vector<std::vector<Vec2>>& convexPieces() const;

protected:
    void describeShape(ColliderShape& shape) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    mutable std::vector<std::vector<Vec2>> pieces_;
    mutable std::vector<Vec2> piecesOf_; // the outline the pieces were made from
};

} // namespace engine
