#pragma once
// The main menu's promotion panel: plays its animation and shows the store badge of this
// platform.

#include "core/ClassBaseAnimation.h"
#include "engine/core/Ref.h"

class ClassSliderPlayFreeInMainMenu : public ClassBaseAnimation {
public:
    engine::Ref<engine::GameObject> butGooglePlay, butAppStore;

    void start() override;
    void clickIconRumbo2();

    static void registerType(engine::Registry& registry);
};
