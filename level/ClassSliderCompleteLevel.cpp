/*
 * Adds the end-of-level work to the pause dialog's steps. start() sets the delay, stopedInCenter()
 * does the counting, achievements and fanfare once the dialog rests, and the next, restart and
 * wardrobe buttons go through showInterLevelAds() before they leave. isShowedAds belongs to the
 * dialog object, so a new dialog may ask for an ad again.
 */
#include "level/ClassSliderCompleteLevel.h"

#include "core/ClassFlags.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "level/ClassLevelController.h"
#include "services/ClassAchievements.h"
#include "services/ClassAdMobeInterlevelAds.h"

void ClassSliderCompleteLevel::start() {
    ClassSliderPause::start();
    if (eggxellent)
        eggxellent->stopAnimate();
    // Set after the base start(), so that call cannot overwrite it. The kids edition keeps the
    // base's timing at any level.
    if (!ClassFlags::IsKids && ClassLevelController::NumLevel >= 3)
        timerStart = 60;
}

void ClassSliderCompleteLevel::stopedInCenter() {
    ClassSliderPause::stopedInCenter();
    engine::log::info("ClassSliderCompleteLevel waitAnim");
    if (eggxellent)
        eggxellent->playAnimate();
    ClassAdMobeInterlevelAds::Instance().addCountInterLevelHappened();
    const int n = ClassLevelController::NumLevel;
    // These are exact matches: finishing level 31 does not make up for a missed 30.
    if (n == 10)
        ClassAchievements::MakeAchiByName(ClassAchievements::BIT_10_LEVELS);
    else if (n == 30)
        ClassAchievements::MakeAchiByName(ClassAchievements::BIT_30_LEVELS);
    else if (n == 60)
        ClassAchievements::MakeAchiByName(ClassAchievements::BIT_60_LEVELS);
    ClassAchievements::UpdateAchievementsAndLeaderboards();
    appendDebug("NumLevel%3=" + std::to_string(n % 3));
    // The base call above has just shown the coins, so hiding them again for levels up to 3 and
    // for the kids edition must come after it.
    if (n <= 3 || ClassFlags::IsKids)
        showCoins(false);
    if (soundFanfar)
        ClassSound::Play(soundFanfar, 0.7f, false, true);
    ++CountInterlevelHeppened;
}

void ClassSliderCompleteLevel::showInterLevelAds() {
    if (isShowedAds)
        return;
    // Set before the request, so nothing the call sets off can ask a second time.
    isShowedAds = true;
    ClassAdMobeInterlevelAds::Instance().showAds(ClassLevelController::NumLevel);
}

void ClassSliderCompleteLevel::clickNextFromComplete() {
    if (soundClick)
        ClassSound::Play(soundClick, 1, false, true);
    // Comes before the controller moves on, so the request carries the number of the level just
    // finished.
    showInterLevelAds();
    if (ClassLevelController::LevelController)
        ClassLevelController::LevelController->NEXT_LEVEL_FROM_COMPLETE();
}

void ClassSliderCompleteLevel::clickReset() {
    showInterLevelAds();
    ClassSliderPause::clickReset();
}

void ClassSliderCompleteLevel::clickWardrobe() {
    showInterLevelAds();
    ClassSliderPause::clickWardrobe();
}

void ClassSliderCompleteLevel::setSoundFanfar(std::string path) {
    // The path is moved into the member first, so the lookup must read the member and not the
    // emptied parameter. The stored path is also what the property's getter returns.
    soundFanfarPath_ = std::move(path);
    soundFanfar = ClassSound::GetAudioclipByName(soundFanfarPath_);
}

void ClassSliderCompleteLevel::registerType(engine::Registry& registry) {
    registry.add<ClassSliderCompleteLevel>("ClassSliderCompleteLevel")
        .base<ClassSliderPause>()
        .field("eggxellent", &ClassSliderCompleteLevel::eggxellent)
        .property("soundFanfar", &ClassSliderCompleteLevel::soundFanfarPath,
                  &ClassSliderCompleteLevel::setSoundFanfar)
        .method("clickNextFromComplete", &ClassSliderCompleteLevel::clickNextFromComplete)
        .method("showInterLevelAds", &ClassSliderCompleteLevel::showInterLevelAds);
}
