/*
 * Sets the right mitten's clip name before ClassPartEgg::start runs, which then finds it.
 */
#include "objects/ClassVarezhki.h"

#include "engine/core/Reflection.h"

void ClassVarezhki::start() {
    nameAnim = "varezhkaFrames";
    ClassPartEgg::start();
}

void ClassVarezhki::registerType(engine::Registry& registry) {
    registry.add<ClassVarezhki>("ClassVarezhki").base<ClassPartEgg>();
}
