#pragma once
// A rock: a static level body that is never removed for starting out of the screen.

#include "core/bodies/ClassStaticObjects.h"

class ClassRock : public ClassStaticObjects {
public:
    void removeFirstIfOutOfScreen() override;

    static void registerType(engine::Registry& registry);
};
