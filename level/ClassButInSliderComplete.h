#pragma once
// A level-complete dialog button whose animation is frozen until asked to play.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassButInSliderComplete : public engine::Behaviour {
public:
    void awake() override;
    void playAnimate();
    void stopAnimate();
    static void registerType(engine::Registry& registry);
};
