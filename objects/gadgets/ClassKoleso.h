#pragma once
// A wheel: a plain movable body, told apart from other bodies by its class.

#include "core/bodies/ClassSimpleObject.h"

class ClassKoleso : public ClassSimpleObject {
public:
    static void registerType(engine::Registry& registry);
};
