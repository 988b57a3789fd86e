/*
 * Runs the base button's click handling first, then takes back a move through the LevelUndo of
 * this button's world.
 */
#include "level/ClassButUndo.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "level/LevelUndo.h"

void ClassButUndo::onClick() {
    ClassBaseButton::onClick();
    LevelUndo::of(world()).undo(world());
}

void ClassButUndo::registerType(engine::Registry& registry) {
    registry.add<ClassButUndo>("ClassButUndo").base<ClassBaseButton>();
}
