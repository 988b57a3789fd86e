/*
 * Makes the behaviours of the services known to the engine's registry and installs the achievement
 * keeper. Each class supplies its own names, fields and methods in its registerType; this code
 * decides which classes are included. A new service behaviour has to be added here to be
 * registered along with the others.
 */
#include "services/ServiceTypes.h"

#include "core/RegisterOnce.h"
#include "services/ClassAchievements.h"
#include "services/ClassAdMobeInterlevelAds.h"
#include "services/ClassAdMobeMenu.h"
#include "services/ClassAppstoreButton.h"
#include "services/ClassAutorisationButton.h"
#include "services/ClassBaseButtonPromo.h"
#include "services/ClassButFacebook.h"
#include "services/ClassButPromoGlt.h"
#include "services/ClassButPromoRumbo.h"
#include "services/ClassButPromoRumbo2.h"
#include "services/ClassButRate.h"
#include "services/ClassButSharing.h"
#include "services/ClassButTK.h"
#include "services/ClassButTwitter.h"
#include "services/ClassButVelko.h"
#include "services/ClassButtonAds.h"
#include "services/ClassGameService.h"
#include "services/ClassGameServiceScreen.h"
#include "services/ClassGoogleplayButton.h"
#include "services/ClassMoreGames.h"
#include "services/ClassPlayFreeInLevel.h"
#include "services/ClassShowAdsButton.h"
#include "services/ClassSliderPlayFreeInMainMenu.h"
#include "services/ClassSliderPromo.h"
#include "services/ClassSliderSocial.h"
#include "services/ClassSocialButton.h"
#include "services/InterstitialController.h"

// The achievement keeper is installed before any type is registered, and again on each call, since
// only the registrations go through registerOnce.
void registerServiceTypes(engine::Registry& registry) {
    // The acorn awards its 50000th-acorn achievement through the keeper.
    ClassAchievements::install();

    // The game service.
    registerOnce<ClassGameService>(registry);
    registerOnce<ClassGameServiceScreen>(registry);
    registerOnce<ClassAchievements>(registry);
    registerOnce<ClassAutorisationButton>(registry);

    // Links and promotion.
    registerOnce<ClassButFacebook>(registry);
    registerOnce<ClassButTwitter>(registry);
    registerOnce<ClassButVelko>(registry);
    registerOnce<ClassButRate>(registry);
    registerOnce<ClassButSharing>(registry);
    registerOnce<ClassSocialButton>(registry);
    registerOnce<ClassAppstoreButton>(registry);
    registerOnce<ClassGoogleplayButton>(registry);
    registerOnce<ClassMoreGames>(registry);
    registerOnce<ClassBaseButtonPromo>(registry);
    registerOnce<ClassButPromoGlt>(registry);
    registerOnce<ClassButPromoRumbo>(registry);
    registerOnce<ClassButPromoRumbo2>(registry);
    registerOnce<ClassButTK>(registry);
    registerOnce<ClassSliderPlayFreeInMainMenu>(registry);
    registerOnce<ClassSliderPromo>(registry);
    registerOnce<ClassSliderSocial>(registry);
    registerOnce<ClassPlayFreeInLevel>(registry);

    // Advertising.
    registerOnce<ClassShowAdsButton>(registry);
    registerOnce<ClassButtonAds>(registry);
    registerOnce<ClassAdMobeInterlevelAds>(registry);
    registerOnce<ClassAdMobeMenu>(registry);
    registerOnce<InterstitialController>(registry);
}
