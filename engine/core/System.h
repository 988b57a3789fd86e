#pragma once
// An engine service stepped by the world at fixed points of the frame (physics, pointer
// picking, tweens, animation, rendering). Systems run in the order they were added.

namespace engine {

class World;

class System {
public:
    virtual ~System() = default;
    virtual void beginFrame(World&) {}    // at the start of every frame, before starts and steps
    virtual void fixedStep(World&) {}     // after every fixedUpdate: step physics, report contacts
    virtual void pointerEvents(World&) {} // after the fixed steps: presses on colliders and UI
    virtual void afterUpdate(World&) {}   // after update, routines and scheduled calls
    virtual void lateUpdate(World&) {}    // after every lateUpdate
    virtual void render(World&) {}
    // The old scene's objects are gone and the new scene's are not made yet.
    virtual void beforeSceneLoad(World&) {}
    virtual void sceneLoaded(World&) {}
};

} // namespace engine
