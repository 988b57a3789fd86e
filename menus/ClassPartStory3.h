#pragma once
// A story panel that flies in from the right of the screen, easing out gently.

#include "menus/ClassBasePartStory.h"

class ClassPartStory3 : public ClassBasePartStory {
public:
    void start() override;
    engine::Vec3 getPointOutOfScreen() override;

    static void registerType(engine::Registry& registry);
};
