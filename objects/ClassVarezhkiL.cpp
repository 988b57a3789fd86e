/*
 * Sets the left mitten's clip name before ClassPartEgg::start runs, which then finds it.
 */
#include "objects/ClassVarezhkiL.h"

#include "engine/core/Reflection.h"

void ClassVarezhkiL::start() {
    nameAnim = "varezhkaFramesL";
    ClassPartEgg::start();
}

void ClassVarezhkiL::registerType(engine::Registry& registry) {
    registry.add<ClassVarezhkiL>("ClassVarezhkiL").base<ClassPartEgg>();
}
