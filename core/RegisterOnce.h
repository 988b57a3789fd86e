#pragma once
// Registers a game class unless the registry holds it already, so that each folder's
// registration may name the bases it needs and be called twice without harm.

#include "engine/core/Reflection.h"

template <class T> void registerOnce(engine::Registry& registry) {
    if (!registry.find<T>())
        T::registerType(registry);
}
