/*
 * Connects tweening to the rest of the engine: one function describes TweenOnStart's fields to the
 * registry, the other gives a world its TweenSystem.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/tween/TweenOnStart.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

// The name lists follow the declaration order of Kind, Ease and LoopMode; a change to one of those
// enums needs the same change here.
void registerTweenTypes(Registry& registry) {
    registry.add<TweenOnStart>("TweenOnStart")
        .field("kind", &TweenOnStart::kind, {"move", "moveLocal", "scale", "punch", "punchScale"})
        .field("target", &TweenOnStart::target)
        .field("relative", &TweenOnStart::relative)
        .field("duration", &TweenOnStart::duration)
        .field("easing", &TweenOnStart::easing,
               {"linear", "easeOutExpo", "easeOutQuad", "easeInCubic", "easeOutBounce", "punch"})
        .field("loop", &TweenOnStart::loop, {"none", "restart", "pingPong"})
        .field("loops", &TweenOnStart::loops)
        .field("delay", &TweenOnStart::delay)
        .field("ignoreTimeScale", &TweenOnStart::ignoreTimeScale)
        .field("onComplete", &TweenOnStart::onComplete);
}

// A repeated call returns the existing system, so running tweens and their ids are kept.
TweenSystem& installTweens(World& world) {
    if (auto* existing = world.system<TweenSystem>())
        return *existing;
    return *world.addSystem<TweenSystem>();
}

} // namespace engine
