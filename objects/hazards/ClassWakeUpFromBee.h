#pragma once
// Wakes a sleeping body at this object's first contact with another body.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class Rigidbody2D;
} // namespace engine

class ClassWakeUpFromBee : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> body;

    void onCollisionEnter(const engine::Collision2D& collision) override;
    static void registerType(engine::Registry& registry);
};
