#pragma once
// Marks a rock's outline line as part of the photographed background.

#include "core/ClassBackgroundType.h"

class ClassRockLine : public ClassBackgroundType {
public:
    static void registerType(engine::Registry& registry);
};
