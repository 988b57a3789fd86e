#pragma once
// A movable body that is part of a level's design, with no behaviour of its own.

#include "core/bodies/ClassDynamicObjects.h"

class ClassLevelObject : public ClassDynamicObjects {
public:
    static void registerType(engine::Registry& registry);
};
