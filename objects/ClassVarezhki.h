#pragma once
// The piggy's right mitten costume piece (clip "varezhkaFrames").

#include "objects/ClassPartEgg.h"

class ClassVarezhki : public ClassPartEgg {
public:
    void start() override;

    static void registerType(engine::Registry& registry);
};
