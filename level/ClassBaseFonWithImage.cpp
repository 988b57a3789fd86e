/*
 * Fits the picture's transform to the screen once, at start; nothing here refits it if the screen
 * size changes later.
 */
#include "level/ClassBaseFonWithImage.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "level/WideScreen.h"

void ClassBaseFonWithImage::start() {
    wide_screen::Fit(transform(), world().screen());
}

void ClassBaseFonWithImage::registerType(engine::Registry& registry) {
    registry.add<ClassBaseFonWithImage>("ClassBaseFonWithImage");
}
