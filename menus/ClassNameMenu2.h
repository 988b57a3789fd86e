#pragma once
// The second piece of the main menu's title: drops from above and lands with a bounce.

#include "menus/ClassBasePartStory.h"

class ClassNameMenu2 : public ClassBasePartStory {
public:
    void start() override;
    engine::Vec3 getPointOutOfScreen() override;

    static void registerType(engine::Registry& registry);
};
