#pragma once
// A circle centred on the collider's offset; a non-uniform scale takes the larger axis.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    static void registerType(Registry& registry);

    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void describeShape(ColliderShape& shape) const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
