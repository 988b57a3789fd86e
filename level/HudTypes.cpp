/*
 * Enters the level's HUD, dialog and button types into the registry in one pass, with each dialog
 * class placed after the dialog class it derives from. Every entry goes through registerOnce, so a
 * new type belongs in this list and below its base.
 */
#include "level/HudTypes.h"

#include "core/RegisterOnce.h"
#include "level/ClassButHint.h"
#include "level/ClassButInSliderComplete.h"
#include "level/ClassButSkip.h"
#include "level/ClassButUndo.h"
#include "level/ClassBuyCoins.h"
#include "level/ClassEggcellent.h"
#include "level/ClassHudGallery.h"
#include "level/ClassLevelMenu.h"
#include "level/ClassNumLevel.h"
#include "level/ClassShowNumLevel.h"
#include "level/ClassSliderCompleteLeft.h"
#include "level/ClassSliderCompleteLevel.h"
#include "level/ClassSliderCompleteRight.h"
#include "level/ClassSliderPause.h"
#include "level/ClassTextLevel.h"

void registerHudTypes(engine::Registry& registry) {
    // Buttons.
    registerOnce<ClassButSkip>(registry);
    registerOnce<ClassButUndo>(registry);
    registerOnce<ClassButHint>(registry);
    registerOnce<ClassBuyCoins>(registry);

    // The HUD.
    registerOnce<ClassLevelMenu>(registry);
    registerOnce<ClassNumLevel>(registry);
    registerOnce<ClassShowNumLevel>(registry);
    registerOnce<ClassTextLevel>(registry);

    // Dialogs.
    registerOnce<ClassSliderPause>(registry);
    registerOnce<ClassEggcellent>(registry);
    // Derives from ClassSliderPause and holds a reference to a ClassEggcellent, both registered
    // just above.
    registerOnce<ClassSliderCompleteLevel>(registry);
    registerOnce<ClassSliderCompleteRight>(registry);
    // Its registerType names ClassSliderCompleteRight as the base, so keep it after that one.
    registerOnce<ClassSliderCompleteLeft>(registry);
    registerOnce<ClassButInSliderComplete>(registry);

    // The gallery scene's driver.
    registerOnce<ClassHudGallery>(registry);
}
