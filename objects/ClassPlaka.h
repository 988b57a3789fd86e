#pragma once
// A plate: a movable body with no behaviour of its own.

#include "core/bodies/ClassDynamicObjects.h"

class ClassPlaka : public ClassDynamicObjects {
public:
    static void registerType(engine::Registry& registry);
};
