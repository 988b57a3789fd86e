#pragma once
// Runs or freezes the animation of a restart button.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassButReset : public engine::Behaviour {
public:
    void playAnimate();
    void stopAnimate();
    static void registerType(engine::Registry& registry);
};
