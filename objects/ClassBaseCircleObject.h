#pragma once
// A breakable object with nothing added: round breakables are named by it in levels.

#include "objects/ClassDestroyObjects.h"

class ClassBaseCircleObject : public ClassDestroyObjects {
public:
    static void registerType(engine::Registry& registry);
};
