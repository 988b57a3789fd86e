/*
 * Adds a fixed angle to the local rotation on every update, so the turn keeps pace with frames,
 * not with elapsed time.
 */
#include "ropes/ClassDyrkaPunktir.h"

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kTurnPerFrame = 0.1f; // degrees
}

void ClassDyrkaPunktir::update() {
    transform().setLocalRotation(transform().localRotation() + kTurnPerFrame);
}

void ClassDyrkaPunktir::registerType(engine::Registry& registry) {
    registry.add<ClassDyrkaPunktir>("ClassDyrkaPunktir");
}
