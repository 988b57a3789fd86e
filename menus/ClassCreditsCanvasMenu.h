#pragma once
// The credits screen: its button back to the main menu.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassCreditsCanvasMenu : public engine::Behaviour {
public:
    void onClickMenu();

    static void registerType(engine::Registry& registry);
};
