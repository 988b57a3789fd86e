/*
 * Names the clip before the shared start, and folds the frame the base picks onto five: 18 shows
 * as 3, 6 as 1.
 */
#include "objects/ClassEggGlaza.h"

#include "engine/core/Reflection.h"

void ClassEggGlaza::start() {
    nameAnim = "glaza";
    ClassPartEgg::start();
}

void ClassEggGlaza::gotoAndStopNumFrame(int numFrame) {
    ClassPartEgg::gotoAndStopNumFrame(foldOnFive(numFrame));
}

void ClassEggGlaza::registerType(engine::Registry& registry) {
    registry.add<ClassEggGlaza>("ClassEggGlaza").base<ClassPartEgg>();
}
