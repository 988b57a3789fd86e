/*
 * Answers a pointer press with a log line and returns true, nothing more.
 */
#include "level/ClassFonGame.h"

#include "engine/Log.h"
#include "engine/core/Reflection.h"

bool ClassFonGame::onPointerDown() {
    engine::log::info("ClassFonGame OnMouseDown");
    return true;
}

void ClassFonGame::registerType(engine::Registry& registry) {
    registry.add<ClassFonGame>("ClassFonGame");
}
