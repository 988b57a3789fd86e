#pragma once
// A cloud of the main menu: drifts left a little every frame and comes back to where it started
// once it has passed the left edge.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
class Transform;
} // namespace engine

class ClassOblMenu : public engine::Behaviour {
public:
    static constexpr float kStep = 0.005f;    // world units a frame
    static constexpr float kLeftEnd = -9.33f; // x at which the cloud goes back

    float startPosX = 0;
    engine::Transform* trans = nullptr;

    void start() override;
    void update() override;

    static void registerType(engine::Registry& registry);
};
