#pragma once
// Maps points of a collider's local space into the frame of the Box2D body that holds it
// (the host object's world position and rotation, without its scale). Works with local poses
// and the host's rotations and scales only, so shapes stay exact however far from the origin
// the body is.

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class ShapeFrame {
public:
    ShapeFrame(const Transform& collider, const Transform& host, float hostWorldRotation)
        : collider_(collider), host_(host) {
        // The host's linear map (rotations and scales up the tree), then undo its rotation.
        for (const Transform* t = &host; t; t = t->parent())
            m_ = multiply(linear(*t), m_);
        m_ = multiply(rotation(-hostWorldRotation), m_);
    }

    Vec2 map(Vec2 p) const {
        for (const Transform* t = &collider_; t && t != &host_; t = t->parent()) {
            Vec3 s = t->localScale();
            p = rotate({p.x * s.x, p.y * s.y}, t->localRotation()) + t->localPosition().xy();
        }
        return {m_.a * p.x + m_.b * p.y, m_.c * p.x + m_.d * p.y};
    }

private:
    struct Mat2 {
        float a, b, c, d; // row-major
    };
    static Mat2 multiply(Mat2 x, Mat2 y) {
        return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c,
                x.c * y.b + x.d * y.d};
    }
    static Mat2 rotation(float degrees) {
        float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
        return {c, -s, s, c};
    }
    static Mat2 linear(const Transform& t) {
        Vec3 s = t.localScale();
        return multiply(rotation(t.localRotation()), {s.x, 0, 0, s.y});
    }

    const Transform& collider_;
    const Transform& host_;
    Mat2 m_{1, 0, 0, 1};
};

} // namespace engine
