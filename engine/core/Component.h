#pragma once
// A part attached to a GameObject. Engine parts (bodies, renderers) derive from Component;
// the game's scripts derive from Behaviour.

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct ClassInfo;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    bool hasOwner() const { return owner_ != nullptr; } // false until added to an object
    Transform& transform() const;
    World& world() const;
    const ClassInfo* classInfo() const { return classInfo_; }

    // Components with an enabled flag (behaviours, renderers, colliders) override these.
    virtual bool isEnabled() const { return true; }
    bool isActiveAndEnabled() const;

    // Lifecycle. awake runs once when the object is first active after its fields are set;
    // onEnable/onDisable when it becomes active and enabled or stops being so; onDestroy once.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    GameObject* owner_ = nullptr;
    const ClassInfo* classInfo_ = nullptr;
    bool awoken_ = false;
    bool enabledNotified_ = false; // onEnable delivered and onDisable not yet
    bool destroyed_ = false;

    friend class GameObject;
    friend class World;
    friend class SceneLoader;
};

} // namespace engine
