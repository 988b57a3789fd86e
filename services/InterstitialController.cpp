/*
 * Passes each enabling on to AdService, so switching the object off and on again asks for another
 * interstitial.
 */
#include "services/InterstitialController.h"

#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "services/AdService.h"

void InterstitialController::onEnable() {
    engine::log::error("22222222222");
    AdService::showInterstitial();
}

void InterstitialController::registerType(engine::Registry& registry) {
    registry.add<InterstitialController>("InterstitialController");
}
