/*
 * Adds a new audio source after the base start and keeps it in forTresk; only the clip path is a
 * registered field.
 */
#include "objects/ClassEggTresch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void ClassEggTresch::start() {
    ClassBaseAnimation::start();
    forTresk = gameObject().addComponent<engine::AudioSource>();
}

void ClassEggTresch::registerType(engine::Registry& registry) {
    registry.add<ClassEggTresch>("ClassEggTresch")
        .base<ClassBaseAnimation>()
        .field("tresk", &ClassEggTresch::tresk);
}
