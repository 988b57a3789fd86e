#pragma once
// The shop canvas's menu button: back to the scene the shop was opened from.

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"

class ClassShopCanvasMenu : public engine::Behaviour {
public:
    void onClickMenu();

    static void registerType(engine::Registry& registry);
};
