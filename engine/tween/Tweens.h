#pragma once
// The tween module: the TweenSystem and the data-only TweenOnStart component.

namespace engine {

class Registry;
class World;
class TweenSystem;

// Registers "TweenOnStart" (fields in docs/animation.md).
void registerTweenTypes(Registry& registry);
// Adds the TweenSystem once and returns it. Install it before the animation system.
TweenSystem& installTweens(World& world);

} // namespace engine
