#pragma once
// A rectangle centred on the collider's offset.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    static void registerType(Registry& registry);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    void describeShape(ColliderShape& shape) const override;

private:
    Vec2 size_{1, 1};
};

} // namespace engine
