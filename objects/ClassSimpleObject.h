#pragma once
// A plain movable body; the base of the selectable objects and of the self-moving gadgets.

#include "objects/ClassDynamicObjects.h"

class ClassSimpleObject : public ClassDynamicObjects {
public:
    static void registerType(engine::Registry& registry);
};
