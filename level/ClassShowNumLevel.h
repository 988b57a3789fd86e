#pragma once
// Writes "L-" and the running level's number into a text and its shadow when it starts.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"

namespace engine {
class Registry;
}

class ClassShowNumLevel : public engine::Behaviour {
public:
    engine::Ref<engine::UIText> textLevel;
    engine::Ref<engine::UIText> textLevelBlack;

    void start() override;
    static void registerType(engine::Registry& registry);
};
