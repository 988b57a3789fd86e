#pragma once
// The wardrobe screen's menu button: back to the main menu.

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"

class ClassWardRobeCanvasMenu : public engine::Behaviour {
public:
    void onClickMenu();

    static void registerType(engine::Registry& registry);
};
