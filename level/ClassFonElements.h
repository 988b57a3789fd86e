#pragma once
// Marks the level's scenery ("elementsFon", with its pieces) as part of the photographed
// background; ClassFonLevel adds it when the level starts.

#include "core/ClassBackgroundType.h"

class ClassFonElements : public ClassBackgroundType {
public:
    static void registerType(engine::Registry& registry);
};
