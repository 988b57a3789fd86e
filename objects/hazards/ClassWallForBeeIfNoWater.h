#pragma once
// A wall that stands while its plank (doska) is level or turned clockwise, and opens while the
// plank is turned anticlockwise.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Registry;
} // namespace engine

class ClassWallForBeeIfNoWater : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider2D> coll;
    engine::Ref<engine::GameObject> doska;

    void start() override;
    void fixedUpdate() override;
    static void registerType(engine::Registry& registry);
};
