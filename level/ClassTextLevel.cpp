/*
 * Only publishes the two text references to the registry under their member names.
 */
#include "level/ClassTextLevel.h"

#include "engine/core/Reflection.h"

void ClassTextLevel::registerType(engine::Registry& registry) {
    registry.add<ClassTextLevel>("ClassTextLevel")
        .field("textNumLevel", &ClassTextLevel::textNumLevel)
        .field("textTimerDisaster", &ClassTextLevel::textTimerDisaster);
}
