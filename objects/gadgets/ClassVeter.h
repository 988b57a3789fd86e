#pragma once
// A probe for pointer input on a test object: logs where it is pressed and released.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassVeter : public engine::Behaviour {
public:
    bool onPointerDown() override;
    bool onPointerUp() override;
    static void registerType(engine::Registry& registry);
};
