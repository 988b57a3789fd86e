#pragma once
// The single instance of a behaviour that is made on first use: from the prefab resource of the
// given name when there is one, else on an empty object of that name. The behaviour is the
// object's own (with searchChildren also a child's, inactive ones included), else one is added.

#include <string>

#include "core/GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

template <class T>
T& instanceFromResource(engine::Ref<T>& instance, const std::string& resource,
                        bool searchChildren = false) {
    if (!instance) {
        engine::World& world = gameWorld();
        engine::GameObject* object = nullptr;
        if (world.resources().resolve(resource, {".json"}))
            object = world.instantiate(resource);
        if (!object)
            object = world.createObject(resource);
        T* behaviour = object->getComponent<T>();
        if (!behaviour && searchChildren)
            behaviour = object->getComponentInChildren<T>(true);
        if (!behaviour)
            behaviour = object->addComponent<T>();
        instance = behaviour;
    }
    return *instance;
}
