/*
 * Turns a daisy by a fixed step per update, with a sign dealt out in start.
 */
#include "objects/hazards/ClassRomashka.h"

#include "engine/core/Reflection.h"

int ClassRomashka::Cours = 1;

void ClassRomashka::start() {
    ClassBaseGameObject::start();
    // From the initial 1 the signs run -1, 1, -1, in order of start calls.
    cours = -Cours;
    Cours = -Cours;
}

void ClassRomashka::update() {
    ClassBaseGameObject::update();
    transform().setLocalRotation(transform().localRotation() + cours * kDegreesPerFrame);
}

void ClassRomashka::registerType(engine::Registry& registry) {
    registry.add<ClassRomashka>("ClassRomashka").base<ClassBaseGameObject>();
}
