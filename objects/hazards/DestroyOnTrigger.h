#pragma once
// A kill zone: whatever enters its trigger is removed. A piggy removed so dies first and an
// acorn still in play is lost first, so the level is lost as when they leave the screen,
// instead of waiting for a piggy or an acorn that no longer exists.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class DestroyOnTrigger : public engine::Behaviour {
public:
    void onTriggerEnter(engine::Collider2D& other) override;
    static void registerType(engine::Registry& registry);
};
