#pragma once
// The level HUD. Minimal for now: the singleton (in the scene or made from the resource
// "levelMenu"), the level number it shows and the level-complete dialog it opens one physics
// step after the level is passed. Its buttons and texts come with the level HUD.

#include <string>

#include "core/ClassMyObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ClassLevelMenu : public ClassMyObject {
public:
    static engine::Ref<ClassLevelMenu> m_Instance;

    // What the level number texts show: "L-" and the number.
    std::string levelText;

    static ClassLevelMenu& Instance();
    static void ShowNumLevel(int numLevel);

    void awake() override;
    void destroy() override;
    void showSliderCompleteLevel();
    // Waits one physics step, then makes a copy of the resource "sliderCompleteLevel".
    engine::Routine waitShowSliderCompleteLevel();

    static void registerType(engine::Registry& registry);
};
