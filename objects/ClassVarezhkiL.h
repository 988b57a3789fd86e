#pragma once
// The piggy's left mitten costume piece (clip "varezhkaFramesL").

#include "objects/ClassPartEgg.h"

class ClassVarezhkiL : public ClassPartEgg {
public:
    void start() override;

    static void registerType(engine::Registry& registry);
};
