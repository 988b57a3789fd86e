#pragma once
// Steps every animator after the frame's updates, routines and scheduled calls (scaled time,
// or real time for animators set to unscaled), and keeps the world's clips and controllers.

#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class Animator;
class World;

class AnimationSystem : public System {
public:
    explicit AnimationSystem(World& world);

    void afterUpdate(World& world) override;

    AnimationLibrary& library() { return library_; }
    // Animators join when they wake.
    void add(Animator& animator);
    size_t animatorCount() const { return animators_.size(); }

private:
    AnimationLibrary library_;
    std::vector<Ref<Animator>> animators_;
};

} // namespace engine
