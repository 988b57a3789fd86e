#pragma once
// Carries the edition hiding flags on texts; no behaviour of its own.

#include "core/ClassBaseObject.h"

class ClassTextKids : public ClassBaseObject {
public:
    static void registerType(engine::Registry& registry);
};
