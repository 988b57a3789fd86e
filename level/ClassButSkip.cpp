/*
 * Rewards a click on the skip button, unless the button is not interactable or the attempt is
 * being rebuilt. It does not call the parent's click handler, so the pressed flag and the click
 * sound are dealt with here as well.
 */
#include "level/ClassButSkip.h"

#include "core/ClassCoins.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "level/ClassLevelController.h"
#include "level/LevelUndo.h"
#include "services/ClassAchievements.h"
#include "services/ClassLinks.h"

void ClassButSkip::start() {
    ClassShowAdsButton::start();
    if (but)
        but->setInteractable(true);
}

void ClassButSkip::onUIPointerClick() {
    if (!isButInteractable())
        return;
    // A rebuild of the attempt (undo, hint) passes this click again: it paid once.
    if (const LevelUndo* undo = world().system<LevelUndo>(); undo && undo->rebuilding())
        return;
    if (ClassFlags::IsKids && ClassLevelController::LevelController)
        ClassLevelController::LevelController->levelWinFromSkip();
    ClassCoins::Instance().addCoins(1000);
    // The flag goes from 0 to 1 with the first rewarded click; later clicks still pay the coins
    // but no longer make the achievement.
    if (Prefs::getInt(IS_USE_SKIP) == 0) {
        ClassAchievements::MakeAchiByName(ClassAchievements::SKIP_LEVEL);
        Prefs::setInt(IS_USE_SKIP, 1);
    }
    ClassLinks::SendStatistic(ClassLinks::CLICK_SKIP, fromWhere);
    IsMouseDown = false;
    if (soundClick)
        ClassSound::Play(soundClick, 0.5f, false, true);
}

void ClassButSkip::registerType(engine::Registry& registry) {
    registry.add<ClassButSkip>("ClassButSkip").base<ClassShowAdsButton>();
}
