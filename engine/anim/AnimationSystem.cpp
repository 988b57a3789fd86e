/*
 * Steps the active, enabled animators once a frame with scaled or real frame time, and drops
 * references to vanished ones only after the loop, so indices hold while it runs.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : library_(world.resources()) {}

void AnimationSystem::add(Animator& animator) {
    animators_.emplace_back(&animator);
}

void AnimationSystem::afterUpdate(World& world) {
    const Time& time = world.time();
    // Animators woken by an event join now and are stepped from the next frame.
    size_t count = animators_.size();
    // Indexing, not iterators, because a clip event may wake an animator and add() can then
    // reallocate the vector mid-loop.
    for (size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i].get();
        if (a && a->isActiveAndEnabled())
            a->step(a->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    animators_.erase(std::remove_if(animators_.begin(), animators_.end(),
                                    [](const Ref<Animator>& r) { return !r; }),
                     animators_.end());
}

} // namespace engine
