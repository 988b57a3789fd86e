#pragma once
// Marks a spike object. The piggy's death on spikes goes by the tag "ship", not by this marker.

#include "core/ClassMyObject.h"

class ClassShipy : public ClassMyObject {
public:
    static void registerType(engine::Registry& registry);
};
