#pragma once
// Restarts the level when its button is clicked or its own area is pressed.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"

namespace engine {
class Registry;
}

class ClassBtnReset : public engine::Behaviour {
public:
    engine::Ref<engine::UIButton> reset;

    void start() override;
    void onDestroy() override;
    bool onPointerDown() override;
    void clickReset();

    static void registerType(engine::Registry& registry);
};
