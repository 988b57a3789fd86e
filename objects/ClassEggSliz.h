#pragma once
// A small one-shot animated piece (slime drops with a crack sound); its animation calls
// stopAnimationAndDestroy at the end, which removes its object.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

class ClassEggSliz : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> arrSliz;
    std::string tresk; // clip resource path
    engine::Ref<engine::AudioSource> forTresk, forSliz1, forSliz2;

    void stopAnimationAndDestroy();

    static void registerType(engine::Registry& registry);
};
