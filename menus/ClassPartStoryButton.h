#pragma once
// The story's last button: drops in from above with a bounce (sooner once the story has been
// seen), also when the story is tapped away, and then bobs every 5.5 seconds.

#include "menus/ClassBasePartStory.h"

class ClassPartStoryButton : public ClassBasePartStory {
public:
    void start() override;
    engine::Vec3 getPointOutOfScreen() override;
    void createFinish() override;
    void stopedInHome() override;

    static void registerType(engine::Registry& registry);
};
