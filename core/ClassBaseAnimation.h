#pragma once
// A thin wrapper around the object's animator: run, freeze, measure clips in 1/60 s frames and
// show one frame of a state.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

class ClassBaseAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;
    float lastAnimLengh = 0; // frames of 1/60 s
    bool isPlaying = false;

    void start() override;
    virtual void playAnimate();
    virtual void stopAnimate();

    // Length in frames of the controller's clip of that name (the last match); 0 when none.
    float getAnimLengh(const std::string& nameAnim);
    // Shows frame numFrame (1-based) of the state and freezes the animator there.
    void gotoAndStop(const std::string& nameAnim, int numFrame);

    static void registerType(engine::Registry& registry);
};
