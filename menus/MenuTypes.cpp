/*
 * Enters the menu behaviours into the registry in one call, grouped by screen, and ends by handing
 * over to the story types. One step is not a registration: it gives the shop its callback for
 * going back. Types defined by this group of menus become known to the engine here, so a new
 * behaviour needs both its include and its line in the function.
 */
#include "menus/MenuTypes.h"

#include "core/RegisterOnce.h"
#include "menus/AutoFade.h"
#include "menus/AutoFadeAlternative.h"
#include "menus/ClassBaseButtonOnOff.h"
#include "menus/ClassBaseSelectorFon.h"
#include "menus/ClassBrokenEggsSelector.h"
#include "menus/ClassBtnReset.h"
#include "menus/ClassButClickIconSelector.h"
#include "menus/ClassButDebug.h"
#include "menus/ClassButMusic.h"
#include "menus/ClassButReset.h"
#include "menus/ClassButSound.h"
#include "menus/ClassButtonReset.h"
#include "menus/ClassCanvasMainMenu.h"
#include "menus/ClassCanvasSliders.h"
#include "menus/ClassCreditsCanvasMenu.h"
#include "menus/ClassFade.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassObjInSelector.h"
#include "menus/ClassPreloader.h"
#include "menus/ClassSelectorCanvasMenu.h"
#include "menus/ClassSelectorIcons.h"
#include "menus/ClassSelectorScroll.h"
#include "menus/ClassShopCanvasMenu.h"
#include "menus/ClassSliderClearProgress.h"
#include "menus/ClassSliderCredits.h"
#include "menus/ClassSliderSettings.h"
#include "menus/ClassTestMenu.h"
#include "menus/ClassWardRobeCanvasMenu.h"
#include "menus/Loading.h"
#include "menus/OpenShopWardrobe.h"
#include "menus/StoryTypes.h"

// The order matters where one type builds on another: a derived type goes below its base. The
// closing call to registerStoryTypes passes its own condition up to the caller, so the level's
// objects have to be registered before this function runs.
void registerMenuTypes(engine::Registry& registry) {
    // Scene changes and the loading screen.
    registerOnce<AutoFade>(registry);
    registerOnce<ClassFade>(registry);
    registerOnce<Loading>(registry);
    registerOnce<AutoFadeAlternative>(registry);

    // Start-up, main menu, credits and the selector.
    registerOnce<ClassPreloader>(registry);
    registerOnce<ClassCanvasMainMenu>(registry);
    registerOnce<ClassCreditsCanvasMenu>(registry);
    registerOnce<ClassTestMenu>(registry);
    registerOnce<ClassIconLevel>(registry);
    registerOnce<ClassSelectorIcons>(registry);
    registerOnce<ClassSelectorScroll>(registry);
    registerOnce<ClassSelectorCanvasMenu>(registry);
    registerOnce<ClassBrokenEggsSelector>(registry);
    registerOnce<ClassButClickIconSelector>(registry);
    registerOnce<ClassBaseSelectorFon>(registry);
    registerOnce<ClassObjInSelector>(registry);

    // The shop's menu buttons, and its way back through the fader.
    registerOnce<ClassShopCanvasMenu>(registry);
    // Unlike the shop's button, this one names its target scene itself and does not rely on a
    // recorded last scene.
    registerOnce<ClassWardRobeCanvasMenu>(registry);
    // Sets a static callback and leaves the registry alone, so its place among these lines is
    // free; it only has to run before the shop uses its way back.
    installShopWayBack();

    // Buttons: bases first.
    registerOnce<ClassBaseButtonOnOff>(registry);
    registerOnce<ClassButSound>(registry);
    registerOnce<ClassButMusic>(registry);
    registerOnce<ClassButDebug>(registry);
    registerOnce<ClassButtonReset>(registry);
    registerOnce<ClassBtnReset>(registry);
    registerOnce<ClassButReset>(registry);

    // Settings, confirmation, clear-progress and credits dialogs.
    registerOnce<ClassSliderSettings>(registry);
    // This dialog and the two after it up to the credits name ClassBaseMenuSlider as their base.
    // That type is not on this list, so under the bases-first rule it should be registered before
    // this call.
    registerOnce<ClassSliderClearProgress>(registry);
    registerOnce<ClassSliderCredits>(registry);
    registerOnce<ClassCanvasSliders>(registry);
    // The story and the main menu's scenery.
    registerStoryTypes(registry);
}
