/*
 * Names the clip before the shared start; the choice of frame is wholly inherited.
 */
#include "objects/ClassEggOchki.h"

#include "engine/core/Reflection.h"

void ClassEggOchki::start() {
    nameAnim = "ochkiFrames";
    ClassPartEgg::start();
}

void ClassEggOchki::registerType(engine::Registry& registry) {
    registry.add<ClassEggOchki>("ClassEggOchki").base<ClassPartEgg>();
}
