#pragma once
// The main menu's play button: its intro animation ends by starting the falling acorns, and it
// knows where Play leads: the story until it has been seen, the level selector afterwards.

#include <string>

#include "core/ClassBaseAnimation.h"

class ClassButtonPlay : public ClassBaseAnimation {
public:
    inline static const std::string SCENE_STORY = "Story";
    inline static const std::string SCENE_SELECTOR = "Selector";

    void stopAnimate() override;

    // "Story" while "IsStoryWas" is not 1, "Selector" once it is.
    static const std::string& sceneAfterPlay();

    static void registerType(engine::Registry& registry);
};
