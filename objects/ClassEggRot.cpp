/*
 * Names the clip, then folds the frame the base picks: a PIRATE frame of 21 shows as 1.
 */
#include "objects/ClassEggRot.h"

#include "engine/core/Reflection.h"

void ClassEggRot::start() {
    nameAnim = "rot";
    ClassPartEgg::start();
}

void ClassEggRot::gotoAndStopNumFrame(int numFrame) {
    ClassPartEgg::gotoAndStopNumFrame(foldOnFive(numFrame));
}

void ClassEggRot::registerType(engine::Registry& registry) {
    registry.add<ClassEggRot>("ClassEggRot").base<ClassPartEgg>();
}
