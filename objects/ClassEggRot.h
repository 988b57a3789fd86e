#pragma once
// The piggy's mouth (clip "rot"): five variants, chosen like the eyes.

#include "objects/ClassPartEgg.h"

class ClassEggRot : public ClassPartEgg {
public:
    void start() override;
    // Frames 6 to 30 fold onto the five variants.
    void gotoAndStopNumFrame(int numFrame) override;

    static void registerType(engine::Registry& registry);
};
