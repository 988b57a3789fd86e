#pragma once
// A "no" sign that hangs 1.5 units above the object it follows: hidden until asked, it then
// shows with a refusal sound, plays its animation once (which ends with stopAnimate) and hides
// again. It goes away with the object it follows.

#include <string>

#include "core/ClassBaseAnimation.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class ClassZapret : public ClassBaseAnimation {
public:
    inline static const std::string SOUND_FAIL = "Sounds/Level/objects/jump2";
    static constexpr float kAbove = 1.5f;
    static constexpr float kFailVolume = 0.5f;

    engine::Ref<engine::GameObject> lookObj;

    void start() override;
    void update() override;
    void playAnimate() override;
    void stopAnimate() override;

    static void registerType(engine::Registry& registry);

private:
    std::string soundFail;
    std::string stateName_;
};
