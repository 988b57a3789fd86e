#pragma once
// The piggy's glasses costume piece (clip "ochkiFrames").

#include "objects/ClassPartEgg.h"

class ClassEggOchki : public ClassPartEgg {
public:
    void start() override;

    static void registerType(engine::Registry& registry);
};
