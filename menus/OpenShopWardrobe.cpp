/*
 * Connects the menus and the shop in both directions: one function stores the callback that leads
 * out of the shop, the other prepares the level state and the saved page, then fades in.
 */
#include "menus/OpenShopWardrobe.h"

#include "core/LevelState.h"
#include "core/Prefs.h"
#include "menus/AutoFade.h"
#include "shop/ClassShopScroll.h"

namespace {
constexpr float kShopFadeTime = 0.3f;
} // namespace

void installShopWayBack() {
    ClassShopScroll::LoadLastLevel = [] {
        AutoFade::loadLastLevel(kShopFadeTime, kShopFadeTime, engine::Color::black());
    };
}

void openShopWardrobe() {
    LevelState::resetLevelStatics();
    // Saved before the load is requested, so the page is already in the store when the shop scene
    // starts.
    Prefs::setString(ClassShopScroll::PREFS_NAME_OPEN, "WARDROBE");
    AutoFade::LoadLevel("Shop", kShopFadeTime, kShopFadeTime, engine::Color::black(), true, true);
}
