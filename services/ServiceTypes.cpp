#include "services/ServiceTypes.h"

#include "engine/core/Reflection.h"
#include "level/ClassBaseMenuSlider.h"
#include "menus/ClassBaseButton.h"
#include "services/ClassAchievements.h"
#include "services/ClassAppstoreButton.h"
#include "services/ClassAutorisationButton.h"
#include "services/ClassButFacebook.h"
#include "services/ClassButPromoGlt.h"
#include "services/ClassButPromoRumbo.h"
#include "services/ClassButPromoRumbo2.h"
#include "services/ClassButRate.h"
#include "services/ClassButSharing.h"
#include "services/ClassButTK.h"
#include "services/ClassButTwitter.h"
#include "services/ClassButVelko.h"
#include "services/ClassGameService.h"
#include "services/ClassGameServiceScreen.h"
#include "services/ClassGoogleplayButton.h"
#include "services/ClassMoreGames.h"
#include "services/ClassSliderPlayFreeInMainMenu.h"
#include "services/ClassSliderPromo.h"
#include "services/ClassSliderSocial.h"
#include "services/ClassSocialButton.h"

namespace {

template <class T> void registerOnce(engine::Registry& registry) {
    if (!registry.find<T>())
        T::registerType(registry);
}

} // namespace

void registerServiceTypes(engine::Registry& registry) {
    // The acorn awards its 50000th-acorn achievement through the keeper.
    ClassAchievements::Install();
    registerOnce<ClassGameService>(registry);
    registerOnce<ClassGameServiceScreen>(registry);
    registerOnce<ClassAchievements>(registry);
    registerOnce<ClassBaseButton>(registry);
    registerOnce<ClassAutorisationButton>(registry);
    // Links and promotion; the dialog base belongs to the level dialogs.
    registerOnce<ClassBaseMenuSlider>(registry);
    registerOnce<ClassButFacebook>(registry);
    registerOnce<ClassButTwitter>(registry);
    registerOnce<ClassButVelko>(registry);
    registerOnce<ClassButRate>(registry);
    registerOnce<ClassButSharing>(registry);
    registerOnce<ClassSocialButton>(registry);
    registerOnce<ClassAppstoreButton>(registry);
    registerOnce<ClassGoogleplayButton>(registry);
    registerOnce<ClassMoreGames>(registry);
    registerOnce<ClassButPromoGlt>(registry);
    registerOnce<ClassButPromoRumbo>(registry);
    registerOnce<ClassButPromoRumbo2>(registry);
    registerOnce<ClassButTK>(registry);
    registerOnce<ClassSliderPlayFreeInMainMenu>(registry);
    registerOnce<ClassSliderPromo>(registry);
    registerOnce<ClassSliderSocial>(registry);
}
