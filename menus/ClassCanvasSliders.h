#pragma once
// The canvas the dialogs are drawn on; it draws for the main camera.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassCanvasSliders : public engine::Behaviour {
public:
    void awake() override;
    static void registerType(engine::Registry& registry);
};
