#pragma once
// Spikes that come loose: with isReactPiggyColuch set, any piggy sticking to any spikes frees
// this body's frozen axes and rotation, so it falls with the piggy.

#include "core/bodies/ClassDynamicObjects.h"

class ClassKoluchka : public ClassDynamicObjects {
public:
    bool isReactPiggyColuch = false;

    void start() override;
    void destroy() override;
    void freezeXoff(engine::Object* sender);

    static void registerType(engine::Registry& registry);
};
