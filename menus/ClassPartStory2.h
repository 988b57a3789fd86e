#pragma once
// A story panel that drops in from above the screen.

#include "menus/ClassBasePartStory.h"

class ClassPartStory2 : public ClassBasePartStory {
public:
    engine::Vec3 getPointOutOfScreen() override;

    static void registerType(engine::Registry& registry);
};
