#pragma once
// The test menu: straight to the main menu, the selector or the test level.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassTestMenu : public engine::Behaviour {
public:
    void testMenu();
    void testSelector();
    void testGame();

    static void registerType(engine::Registry& registry);
};
