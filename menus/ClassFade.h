#pragma once
// The fader's visual, on the root of the resource "sliderFade": a full-screen black picture
// whose alpha is the fade level (0 clear, 1 black) and a clock shown while the next scene
// loads. Persistent across scene changes; both pictures start hidden.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
} // namespace engine

class ClassFade : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> picClock;
    engine::Ref<engine::GameObject> picBlack;

    void awake() override;

    void setAlpha(float aAlpha);
    void startAction();         // black shown at alpha 0
    void startPicBlackActive(); // black shown, alpha as it is
    void endAction();           // both hidden
    void showClock();           // alpha 1 and the clock shown
    void hideClock();

    // The black picture's current alpha.
    float alpha() const;

    static void registerType(engine::Registry& registry);
};
