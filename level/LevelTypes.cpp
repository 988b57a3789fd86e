/*
 * Registers four classes directly and leaves the rest to the two group functions, so a new HUD
 * class or dialog belongs in registerHudTypes() and not in this list.
 */
#include "level/LevelTypes.h"

#include "core/RegisterOnce.h"
#include "level/BackgroundTypes.h"
#include "level/ClassFonGame.h"
#include "level/ClassLevelController.h"
#include "level/ClassPelena.h"
#include "level/ClassScores.h"
#include "level/HudTypes.h"

void registerLevelTypes(engine::Registry& registry) {
    // The referee, the score and the backdrop of a level.
    registerOnce<ClassLevelController>(registry);
    registerOnce<ClassScores>(registry);
    registerOnce<ClassPelena>(registry);
    registerOnce<ClassFonGame>(registry);
    registerHudTypes(registry);
    registerBackgroundTypes(registry);
}
