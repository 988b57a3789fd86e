#pragma once
// The piggy's nose: parked on frame 2 of the clip "nosFrames", whatever the costume.

#include "core/ClassBaseAnimation.h"

class ClassNos : public ClassBaseAnimation {
public:
    void start() override;

    static void registerType(engine::Registry& registry);
};
