/*
 * Answers each advertising request by raising a static counter and logging the new total, which
 * includes the request being made.
 */
#include "services/AdService.h"

#include "engine/Log.h"

void AdService::showInterstitial() {
    ++countInterstitial_;
    engine::log::info("AdService interstitial requested (" + std::to_string(countInterstitial_) +
                      "), nothing shown");
}

void AdService::showAppOpen() {
    ++countAppOpen_;
    engine::log::info("AdService app-open requested (" + std::to_string(countAppOpen_) +
                      "), nothing shown");
}
