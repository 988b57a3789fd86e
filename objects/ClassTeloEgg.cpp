/*
 * Sets the body piece's clip name before ClassPartEgg::start, which then finds it.
 */
#include "objects/ClassTeloEgg.h"

#include "engine/core/Reflection.h"

void ClassTeloEgg::start() {
    nameAnim = "telo";
    ClassPartEgg::start();
}

void ClassTeloEgg::registerType(engine::Registry& registry) {
    registry.add<ClassTeloEgg>("ClassTeloEgg").base<ClassPartEgg>();
}
