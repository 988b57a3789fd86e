/*
 * Exposes the Animator to the reflection registry and adds its system to a world.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

void registerAnimationTypes(Registry& registry) {
    registry.add<Animator>("Animator")
        .property("controller", &Animator::controller, &Animator::setController)
        .field("speed", &Animator::speed)
        .field("unscaledTime", &Animator::unscaledTime)
        .method("playState", &Animator::playState);
}

void installAnimation(World& world) {
    // A repeated call leaves the existing system in place.
    if (!world.system<AnimationSystem>())
        world.addSystem<AnimationSystem>(world);
}

} // namespace engine
