#pragma once
// The piggy's body costume piece (clip "telo"): frame n for frame number n.

#include "objects/ClassPartEgg.h"

class ClassTeloEgg : public ClassPartEgg {
public:
    void start() override;

    static void registerType(engine::Registry& registry);
};
