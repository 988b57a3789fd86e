#include "level/HudTypes.h"

#include "engine/core/Reflection.h"
#include "level/ClassBaseMenuSlider.h"
#include "level/ClassButInSliderComplete.h"
#include "level/ClassButSkip.h"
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
#include "menus/ClassBaseButton.h"
#include "menus/ClassBaseButtonOnOff.h"
#include "menus/ClassBtnReset.h"
#include "menus/ClassButDebug.h"
#include "menus/ClassButMusic.h"
#include "menus/ClassButReset.h"
#include "menus/ClassButSound.h"
#include "menus/ClassButtonReset.h"
#include "menus/ClassCanvasSliders.h"
#include "menus/ClassSliderClearProgress.h"
#include "menus/ClassSliderCredits.h"
#include "menus/ClassSliderSettings.h"
#include "menus/ClassSliderYesNo.h"
#include "services/ClassAdMobeInterlevelAds.h"
#include "services/ClassAdMobeMenu.h"
#include "services/ClassButtonAds.h"
#include "services/ClassShowAdsButton.h"
#include "services/InterstitialController.h"

namespace {
template <class T> void registerOnce(engine::Registry& registry) {
    if (!registry.find<T>())
        T::registerType(registry);
}
} // namespace

void registerHudTypes(engine::Registry& registry) {
    // Buttons: bases first.
    registerOnce<ClassBaseButton>(registry);
    registerOnce<ClassBaseButtonOnOff>(registry);
    registerOnce<ClassButSound>(registry);
    registerOnce<ClassButMusic>(registry);
    registerOnce<ClassButDebug>(registry);
    registerOnce<ClassButtonReset>(registry);
    registerOnce<ClassBtnReset>(registry);
    registerOnce<ClassButReset>(registry);
    registerOnce<ClassShowAdsButton>(registry);
    registerOnce<ClassButtonAds>(registry);
    registerOnce<ClassButSkip>(registry);
    registerOnce<ClassBuyCoins>(registry);

    // The HUD.
    registerOnce<ClassLevelMenu>(registry);
    registerOnce<ClassNumLevel>(registry);
    registerOnce<ClassShowNumLevel>(registry);
    registerOnce<ClassTextLevel>(registry);

    // Dialogs.
    registerOnce<ClassBaseMenuSlider>(registry);
    registerOnce<ClassSliderPause>(registry);
    registerOnce<ClassEggcellent>(registry);
    registerOnce<ClassSliderCompleteLevel>(registry);
    registerOnce<ClassSliderCompleteRight>(registry);
    registerOnce<ClassSliderCompleteLeft>(registry);
    registerOnce<ClassButInSliderComplete>(registry);
    registerOnce<ClassSliderSettings>(registry);
    registerOnce<ClassSliderYesNo>(registry);
    registerOnce<ClassSliderClearProgress>(registry);
    registerOnce<ClassSliderCredits>(registry);
    registerOnce<ClassCanvasSliders>(registry);

    // Advertising bookkeeping.
    registerOnce<ClassAdMobeInterlevelAds>(registry);
    registerOnce<ClassAdMobeMenu>(registry);
    registerOnce<InterstitialController>(registry);

    // The gallery scene's driver.
    registerOnce<ClassHudGallery>(registry);
}
