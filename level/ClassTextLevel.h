#pragma once
// Two texts a level scene may carry (its number and a disaster timer); no behaviour of its own.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"

namespace engine {
class Registry;
}

class ClassTextLevel : public engine::Behaviour {
public:
    engine::Ref<engine::UIText> textNumLevel;
    engine::Ref<engine::UIText> textTimerDisaster;

    static void registerType(engine::Registry& registry);
};
