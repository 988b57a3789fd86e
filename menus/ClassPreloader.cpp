/*
 * Drives the start-up by delayed calls: waking activates the game service, and the start applies
 * the saved switches and then schedules the sign-in and the menu. The two are timed separately, so
 * the menu never waits for the sign-in. The service's answers therefore arrive through callbacks
 * that hold a Ref and check it, because the scene may be gone by then. Launches are counted in
 * Prefs at the moment the menu is opened.
 */
#include "menus/ClassPreloader.h"

#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UIText.h"
#include "menus/AutoFade.h"
#include "menus/ClassButMusic.h"
#include "menus/ClassButSound.h"
#include "menus/ClassIconLevel.h"
#include "services/ClassAchievements.h"
#include "services/ClassGameService.h"
#include "services/ClassLinks.h"

int ClassPreloader::GetCountGameLoaded() {
    return Prefs::getInt(COUNT_GAME_LOADED);
}

int ClassPreloader::GetCountGameLoadedAfterClickToGLT2() {
    return Prefs::getInt(COUNT_GAME_LOADED_AFTER_CLICK_GLT2);
}

void ClassPreloader::appendDebug(const std::string& line) {
    // Lines are added even while the text is hidden, and are dropped when the scene has no text.
    if (engine::UIText* t = textDebug.get())
        t->setText(t->text() + line);
}

void ClassPreloader::awake() {
    gameCenterActivate();
}

void ClassPreloader::start() {
    ClassFlags::INIT_KIDS();
    ClassButMusic::TestMode();
    ClassButSound::TestMode();
    ClassFlags::IsShowDebug = Prefs::getInt("SHOW_DEBUG") == 1;
    if (engine::UIText* t = textDebug.get())
        t->gameObject().setActive(ClassFlags::IsShowDebug);
    if (ClassFlags::IsKids) {
        // The saved flag limits the opening to one start; repeating it would overwrite the level
        // keys with the same fixed values each time. It is written after the loop, so a start cut
        // short in between opens the levels again.
        if (Prefs::getInt(IS_GAME_WAS_LOADED) == 0) {
            openAllLevelsIfKids();
            Prefs::setInt(IS_GAME_WAS_LOADED, 1);
        }
        // Outside the first-start test, so it applies to every start of the kids edition.
        ClassFlags::IsEasyLevels = true;
    }
    // Zero still schedules a call; only a negative time leaves it out. The call goes by name, so
    // this string and the one in registerType must change together.
    if (timeToAutorisation >= 0)
        invoke("gameCenterAutorisation", timeToAutorisation);
    if (timeToMenu >= 0)
        invoke("startMenu", timeToMenu);
}

void ClassPreloader::gameCenterActivate() {
    appendDebug("\nGame service activated");
    ClassGameService::activate();
}

void ClassPreloader::openAllLevelsIfKids() {
    // Level 1 is left as it is. The three keys go together: open, passed, and a zero in
    // NoSkipLevel, which marks the level as skipped.
    for (int n = 2; n <= ClassFlags::CountLevels; ++n) {
        Prefs::setInt(Prefs::levelKey(ClassIconLevel::OpenLevel, n), 1);
        Prefs::setInt(Prefs::levelKey(ClassIconLevel::NoSkipLevel, n), 0);
        Prefs::setInt(Prefs::levelKey(ClassIconLevel::PassedLevel, n), 1);
    }
}

void ClassPreloader::gameCenterAutorisation() {
    appendDebug("\nStart Try To Authentication");
    if (ClassGameService::isSignedIn())
        return;
    // The answer may come after this scene has gone; it then only reaches the service work.
    engine::Ref<ClassPreloader> self(this);
    ClassGameService::authenticate([self](bool success) {
        if (ClassPreloader* p = self.get()) {
            p->ProcessAuthentication(success);
            return;
        }
        if (success) {
            engine::log::info("Authenticated ok");
            ClassAchievements::UpdateAchievementsAndLeaderboards();
        } else {
            engine::log::info("Failed to authenticate");
        }
    });
}

// A failure ends the chain here. After a success the achievements and leaderboards are updated
// first, and then the earned ids are requested, which come back through loadAchi.
void ClassPreloader::ProcessAuthentication(bool success) {
    if (!success) {
        appendDebug("\nFailed to authenticate");
        engine::log::info("Failed to authenticate");
        return;
    }
    engine::log::info("Authenticated ok");
    appendDebug("\nAuthenticated ok: user - " + ClassGameService::userName());
    ClassAchievements::UpdateAchievementsAndLeaderboards();
    // The request can outlive this object, so the callback captures a Ref in place of a bare this;
    // if the object has gone, the ids are dropped.
    engine::Ref<ClassPreloader> self(this);
    ClassGameService::loadAchievements([self](std::vector<std::string> ids) {
        if (ClassPreloader* p = self.get())
            p->loadAchi(ids);
    });
}

void ClassPreloader::loadAchi(const std::vector<std::string>& achievements) {
    ClassAchievements::takeLoadedAchievements(achievements);
}

void ClassPreloader::startMenu() {
    AutoFade::LoadLevel("Menu", 5, 5, engine::Color::white(), true, true);
    // The count includes the launch in progress: with 4 saved, 5 is written and logged.
    int count = GetCountGameLoaded() + 1;
    Prefs::setInt(COUNT_GAME_LOADED, count);
    // This counter moves only once the link has been followed, so it leaves out the launches
    // before that.
    if (ClassLinks::GetIsWasClickToGLT2())
        Prefs::setInt(COUNT_GAME_LOADED_AFTER_CLICK_GLT2, GetCountGameLoadedAfterClickToGLT2() + 1);
    engine::log::info("ClassPreloader COUNT_GAME_LOADED=" + std::to_string(count));
}

void ClassPreloader::registerType(engine::Registry& registry) {
    registry.add<ClassPreloader>("ClassPreloader")
        .field("textDebug", &ClassPreloader::textDebug)
        .field("timeToAutorisation", &ClassPreloader::timeToAutorisation)
        .field("timeToMenu", &ClassPreloader::timeToMenu)
        .method("gameCenterActivate", &ClassPreloader::gameCenterActivate)
        .method("gameCenterAutorisation", &ClassPreloader::gameCenterAutorisation)
        .method("startMenu", &ClassPreloader::startMenu)
        .method("openAllLevelsIfKids", &ClassPreloader::openAllLevelsIfKids);
}
