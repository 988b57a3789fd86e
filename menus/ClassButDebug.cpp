/*
 * Flips a shared static flag on click, after the base button's own handling; readers of the flag
 * decide what to show.
 */
#include "menus/ClassButDebug.h"

#include "core/ClassFlags.h"
#include "engine/core/Reflection.h"

void ClassButDebug::onClick() {
    ClassBaseButton::onClick();
    ClassFlags::IsShowDebug = !ClassFlags::IsShowDebug;
}

void ClassButDebug::registerType(engine::Registry& registry) {
    registry.add<ClassButDebug>("ClassButDebug").base<ClassBaseButton>();
}
