#pragma once
// A plain movable body; the base of the selectable objects and of the self-moving gadgets.

#include "core/bodies/ClassDynamicObjects.h"

class ClassSimpleObject : public ClassDynamicObjects {
public:
    static void registerType(engine::Registry& registry);
};
