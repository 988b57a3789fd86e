/*
 * Applies the shared wide-screen fit to its own transform once, at start, using the screen as it
 * is then.
 */
#include "level/ClassPicFon.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "level/WideScreen.h"

void ClassPicFon::start() {
    ClassBackgroundType::start();
    wide_screen::Fit(transform(), world().screen());
}

void ClassPicFon::registerType(engine::Registry& registry) {
    registry.add<ClassPicFon>("ClassPicFon").base<ClassBackgroundType>();
}
