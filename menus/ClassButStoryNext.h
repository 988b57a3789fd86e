#pragma once
// The story's last button: stops the story music, remembers that the story was seen and
// opens level 1.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassButStoryNext : public engine::Behaviour {
public:
    // The button has been pressed (the tap's finish then does nothing).
    inline static bool IsBtnPress = false;

    void start() override;
    void startLevel_1();

    static void registerType(engine::Registry& registry);
};
