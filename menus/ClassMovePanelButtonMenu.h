#pragma once
// The main menu's button panel: rises from below the screen.

#include "menus/ClassBasePartStory.h"

class ClassMovePanelButtonMenu : public ClassBasePartStory {
public:
    void start() override;
    engine::Vec3 getPointOutOfScreen() override;

    static void registerType(engine::Registry& registry);
};
