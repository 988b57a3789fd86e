#pragma once
// The story screen: starts its music half a second in, and a press anywhere finishes the
// story: ten physics steps later every panel that has not flown in yet is put in its place and
// the button comes in, unless the button was pressed meanwhile.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Registry;
}

class ClassStory : public engine::Behaviour {
public:
    // The story has been tapped away; cleared when the story object is destroyed.
    inline static bool IsFinish = false;

    std::string soundMus; // scene value: the music's resource path
    int n = 0;            // physics steps since the tap

    void start() override;
    void update() override;
    void onDestroy() override;

    void playMus();

    static void registerType(engine::Registry& registry);

private:
    engine::Routine finish();
};
