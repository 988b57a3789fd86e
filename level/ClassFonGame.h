#pragma once
// The level's background catcher: a press on it only leaves a log line.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassFonGame : public engine::Behaviour {
public:
    bool onPointerDown() override;

    static void registerType(engine::Registry& registry);
};
