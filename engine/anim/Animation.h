#pragma once
// The animation module: the Animator component and the system that steps it.

namespace engine {

class Registry;
class World;

// Registers "Animator" (fields: controller, speed, unscaledTime; enabled as on every behaviour;
// method playState(name)).
void registerAnimationTypes(Registry& registry);
// Adds the AnimationSystem (once). Install it after the tweens: animators step after them.
void installAnimation(World& world);

} // namespace engine
