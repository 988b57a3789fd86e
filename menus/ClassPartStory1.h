#pragma once
// A story panel that flies in from the left of the screen.

#include "menus/ClassBasePartStory.h"

class ClassPartStory1 : public ClassBasePartStory {
public:
    engine::Vec3 getPointOutOfScreen() override;

    static void registerType(engine::Registry& registry);
};
