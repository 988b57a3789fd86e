#pragma once
// The piggy's eyes (clip "glaza"): five variants, chosen by the costume frame folded onto 1..5.

#include "objects/ClassPartEgg.h"

class ClassEggGlaza : public ClassPartEgg {
public:
    void start() override;
    // Frames 6 to 30 fold onto the five variants.
    void gotoAndStopNumFrame(int numFrame) override;

    static void registerType(engine::Registry& registry);
};
