/*
 * Ties the game's stopped state to the dialog's life. start() raises IsGamePlayPause and stops the
 * game, stopedInHome() lets it run again after a close, and destroy() lowers the flag. The
 * selector and wardrobe buttons resume the game before they leave, while a restart keeps it
 * stopped. ClassSliderCompleteLevel runs through the same steps, so a change here reaches the
 * level-complete dialog too.
 */
#include "level/ClassSliderPause.h"

#include "core/ClassFlags.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "level/ClassLevelController.h"
#include "level/ClassLevelMenu.h"
#include "services/ClassLinks.h"

void ClassSliderPause::start() {
    ClassBaseMenuSlider::start();
    ClassLevelController::IsGamePlayPause = true;
    if (debugConsol)
        debugConsol->gameObject().setActive(ClassFlags::IsShowDebug);
    appendDebug("\n- ClassSliderPause Start");
    SetPauseResumeGameToAll(true);
    ClassLevelMenu::HideShowAllButtons(false);
    // The coins stay hidden during the slide in; stopedInCenter() shows them.
    showCoins(false);
    if (butNext)
        butNext->gameObject().setActive(ClassFlags::IsShowNextInPause);
}

void ClassSliderPause::appendDebug(const std::string& text) {
    // Adds to the text already there, so earlier entries stay visible; without a console the call
    // does nothing.
    if (debugConsol)
        debugConsol->setText(debugConsol->text() + text);
}

void ClassSliderPause::showCoins(bool show) {
    if (coinsСounter)
        coinsСounter->setActive(show);
}

void ClassSliderPause::stopedInCenter() {
    ClassBaseMenuSlider::stopedInCenter();
    showCoins(true);
}

void ClassSliderPause::clickClose() {
    ClassBaseMenuSlider::clickClose();
    // Coins and HUD buttons switch at the click, but resuming is left to stopedInHome(), so play
    // does not restart under a dialog that is still leaving.
    showCoins(false);
    ClassLevelMenu::HideShowAllButtons(true);
}

void ClassSliderPause::stopedInHome() {
    SetPauseResumeGameToAll(false);
    ClassBaseMenuSlider::stopedInHome();
}

void ClassSliderPause::clickReset() {
    ClassLinks::Analytic_CkickStartLevel_LEVEL(ClassLevelController::NumLevel);
    // Time stays stopped; the scene fader restores it.
    if (ClassLevelController::LevelController)
        ClassLevelController::LevelController->RESET();
    else
        engine::log::warn("ClassSliderPause clickReset: no level controller");
}

void ClassSliderPause::clickSelector() {
    // Resumes before the controller is checked, so the game is not left stopped when there is
    // none.
    SetPauseResumeGameToAll(false);
    if (ClassLevelController::LevelController)
        ClassLevelController::LevelController->SELECTOR();
}

void ClassSliderPause::clickWardrobe() {
    ClassLinks::Analytic_CkickWardrobe_PAUSE();
    // SHOP_WARDROBE() is static, so this way out works without a controller object, unlike the
    // restart and the selector.
    SetPauseResumeGameToAll(false);
    ClassLevelController::SHOP_WARDROBE();
}

void ClassSliderPause::clickNextFromPause() {
    if (soundClick)
        ClassSound::Play(soundClick, 1, false, true);
    if (ClassLevelController::LevelController)
        ClassLevelController::LevelController->NEXT_LEVEL_FROM_PAUSE();
}

void ClassSliderPause::destroy() {
    // The flag is static and outlives the dialog. Clearing it here covers the ways out that never
    // reach stopedInHome(), such as a restart.
    ClassLevelController::IsGamePlayPause = false;
    ClassBaseMenuSlider::destroy();
}

void ClassSliderPause::registerType(engine::Registry& registry) {
    // The string for the coins field carries the same Cyrillic letter as the member. A Latin C
    // looks alike but is a different name and would not match the dialogs' resources.
    registry.add<ClassSliderPause>("ClassSliderPause")
        .base<ClassBaseMenuSlider>()
        .field("debugConsol", &ClassSliderPause::debugConsol)
        .field("coinsСounter", &ClassSliderPause::coinsСounter)
        .field("butNext", &ClassSliderPause::butNext)
        .method("clickSelector", &ClassSliderPause::clickSelector)
        .method("clickReset", &ClassSliderPause::clickReset)
        .method("clickWardrobe", &ClassSliderPause::clickWardrobe)
        .method("clickNextFromPause", &ClassSliderPause::clickNextFromPause);
}
