/*
 * Holds scene fields and one method, registered by name so that it can be called by that name; the
 * call removes the whole game object, not just this component.
 */
#include "objects/ClassEggSliz.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void ClassEggSliz::stopAnimationAndDestroy() {
    world().destroy(&gameObject());
}

void ClassEggSliz::registerType(engine::Registry& registry) {
    registry.add<ClassEggSliz>("ClassEggSliz")
        .field("arrSliz", &ClassEggSliz::arrSliz)
        .field("tresk", &ClassEggSliz::tresk)
        .field("forTresk", &ClassEggSliz::forTresk)
        .field("forSliz1", &ClassEggSliz::forSliz1)
        .field("forSliz2", &ClassEggSliz::forSliz2)
        .method("stopAnimationAndDestroy", &ClassEggSliz::stopAnimationAndDestroy);
}
