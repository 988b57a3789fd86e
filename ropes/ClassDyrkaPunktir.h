#pragma once
// The dotted rim of the reach circle: it turns slowly, 0.1 degree a frame.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassDyrkaPunktir : public engine::Behaviour {
public:
    void update() override;

    static void registerType(engine::Registry& registry);
};
