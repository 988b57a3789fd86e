#include "engine/physics/ShapeMass.h"

#include <box2d/box2d.h>

namespace engine {

namespace {

// Far above float rounding (about 1e-7), so the inertia Box2D keeps stays positive.
constexpr double kLeastShare = 1e-5;

bool shareIsSafe(double ownInertia, double aboutOrigin) {
    return ownInertia > 0 && ownInertia > kLeastShare * aboutOrigin;
}

} // namespace

bool massIsResolvable(const b2Shape& shape) {
    switch (shape.GetType()) {
    case b2Shape::e_circle: {
        const auto& c = static_cast<const b2CircleShape&>(shape);
        double r = c.m_radius, x = c.m_p.x, y = c.m_p.y;
        double own = 0.5 * r * r; // per unit mass
        return shareIsSafe(own, own + x * x + y * y);
    }
    case b2Shape::e_polygon: {
        // Area, centroid and inertia in double, about the first vertex for precision.
        const auto& p = static_cast<const b2PolygonShape&>(shape);
        const b2Vec2 s = p.m_vertices[0];
        double area = 0, cx = 0, cy = 0, inertia = 0;
        for (int i = 1; i + 1 < p.m_count; ++i) {
            double ax = p.m_vertices[i].x - s.x, ay = p.m_vertices[i].y - s.y;
            double bx = p.m_vertices[i + 1].x - s.x, by = p.m_vertices[i + 1].y - s.y;
            double cross = ax * by - ay * bx;
            area += 0.5 * cross;
            cx += cross * (ax + bx) / 6.0;
            cy += cross * (ay + by) / 6.0;
            inertia += cross * (ax * ax + ax * bx + bx * bx + ay * ay + ay * by + by * by) / 12.0;
        }
        if (area <= 0)
            return false;
        cx /= area;
        cy /= area;
        double own = inertia - area * (cx * cx + cy * cy);
        double ox = s.x + cx, oy = s.y + cy;
        return shareIsSafe(own, own + area * (ox * ox + oy * oy));
    }
    default:
        return true; // edges and chains have no mass
    }
}

} // namespace engine
