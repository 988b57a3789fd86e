/*
 * Sets up the main menu and turns its button clicks into scene loads, panels and service calls.
 * start() begins sign-in, makes sure a current level is saved, and starts the music before
 * applying the saved mutes. Sign-in runs through callbacks: gameCenterAutorisation() asks,
 * ProcessAuthentication() takes the answer and requests the achievements, and loadAchi() passes
 * them on. The callbacks hold references to the menu, as it may be gone when an answer arrives.
 */
#include "menus/ClassCanvasMainMenu.h"

#include "core/ClassFlags.h"
#include "core/ClassMusic.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/UIText.h"
#include "menus/AutoFade.h"
#include "menus/ClassButMusic.h"
#include "menus/ClassButSound.h"
#include "menus/ClassButtonPlay.h"
#include "menus/ClassIconLevel.h"
#include "menus/OpenShopWardrobe.h"
#include "services/ClassAchievements.h"
#include "services/ClassAdMobeMenu.h"
#include "services/ClassGameService.h"
#include "services/ClassLinks.h"

engine::Ref<ClassCanvasMainMenu> ClassCanvasMainMenu::MainMenu;

namespace {
constexpr float kFadeTime = 0.5f;
}

void ClassCanvasMainMenu::appendDebug(const std::string& line) {
    // Lines are added to the existing text, so the label keeps a running log; the leading line
    // break in the messages separates them. Without a label the line is dropped.
    if (engine::UIText* t = textDebug.get())
        t->setText(t->text() + line);
}

void ClassCanvasMainMenu::awake() {
    MainMenu = this;
}

void ClassCanvasMainMenu::start() {
    // The label's visibility follows the flag as it stands at this moment; toggling the flag later
    // does not reach the label from here.
    if (engine::UIText* t = textDebug.get())
        t->gameObject().setActive(ClassFlags::IsShowDebug);
    appendDebug("\nStart ");
    gameCenterAutorisation();
    // A current level of 0 means none was saved yet, so the first one is stored; any other number
    // is kept.
    if (Prefs::getInt(ClassIconLevel::NumCurrentLevel) == 0)
        Prefs::setInt(ClassIconLevel::NumCurrentLevel, 1);
    // Playback is requested first and the mutes follow. The two TestMode() calls can only mute, so
    // a player who has both channels on is unaffected by them.
    ClassMusic::PlayMusic("Sounds/Menus/musMenu", 0.8f, true);
    ClassButMusic::TestMode();
    ClassButSound::TestMode();
}

void ClassCanvasMainMenu::onDestroy() {
    engine::log::info("MainMenu OnDestroy");
    // If another menu has already registered itself in awake(), its reference must not be wiped by
    // the old one going away.
    if (MainMenu.get() == this)
        MainMenu.reset();
}

void ClassCanvasMainMenu::onClickPlay() {
    // The ad is requested while the flag says none was shown in the main menu; the scene load
    // follows in either case, without waiting here for a result.
    if (!ClassAdMobeMenu::IsAdMobeWasShowInMainMenu)
        ClassAdMobeMenu::Instance().showAds();
    // The story until it has led into level 1 once, then the selector.
    AutoFade::LoadLevel(ClassButtonPlay::sceneAfterPlay(), kFadeTime, kFadeTime,
                        engine::Color::black(), true, true);
}

void ClassCanvasMainMenu::onClickShop() {
    engine::log::info("onClickShop");
    // Shop and wardrobe open the same screen; the wardrobe click differs by reporting an analytics
    // event first.
    openShopWardrobe();
}

void ClassCanvasMainMenu::onClickWardrobe() {
    engine::log::info("onClickWardrobe");
    ClassLinks::Analytic_CkickWardrobe_MENU();
    openShopWardrobe();
}

void ClassCanvasMainMenu::onClickSettings() {
    engine::log::info("onClickSettings");
    // The panel is created from a named resource. If that yields nothing, a warning is logged and
    // the menu stays usable.
    if (!world().instantiate("sliderSettings"))
        engine::log::warn("ClassCanvasMainMenu: no resource 'sliderSettings'");
}

void ClassCanvasMainMenu::onClickSocial() {
    engine::log::info("onClickSocial");
    if (!world().instantiate("sliderSocial"))
        engine::log::warn("ClassCanvasMainMenu: no resource 'sliderSocial'");
}

void ClassCanvasMainMenu::onClickAchievements() {
    engine::log::info("onClickAchievements");
    ClassGameService::showAchievementsUI();
}

void ClassCanvasMainMenu::onClickLeaderboard() {
    engine::log::info("onClickLeaderboard");
    ClassLinks::ClickLeaderboard();
}

void ClassCanvasMainMenu::onClickLogin() {
    engine::log::info("onClickLogin");
    // Uses the same path as start(), so a player who declined or failed earlier can try again,
    // while one already signed in triggers no new request.
    gameCenterAutorisation();
}

void ClassCanvasMainMenu::gameCenterActivate() {
    appendDebug("\nGame service activated");
    ClassGameService::activate();
}

void ClassCanvasMainMenu::gameCenterAutorisation() {
    appendDebug("\nStart Try To Authentication");
    // Returning here also skips ProcessAuthentication(), so achievements are not requested again
    // for a player who is already signed in.
    if (ClassGameService::isSignedIn())
        return;
    engine::Ref<ClassCanvasMainMenu> self(this);
    ClassGameService::authenticate([self](bool success) {
        // When the menu has been closed in the meantime, the result is just logged and no
        // achievements are loaded.
        if (ClassCanvasMainMenu* m = self.get())
            m->ProcessAuthentication(success);
        else
            engine::log::info(success ? "Authenticated ok" : "Failed to authenticate");
    });
}

void ClassCanvasMainMenu::ProcessAuthentication(bool success) {
    // A failed sign-in ends the chain here: the user name and achievements are asked for after
    // success alone.
    if (!success) {
        appendDebug("\nFailed to authenticate");
        engine::log::info("Failed to authenticate");
        return;
    }
    engine::log::info("Authenticated ok");
    appendDebug("\nAuthenticated ok: user - " + ClassGameService::userName());
    engine::Ref<ClassCanvasMainMenu> self(this);
    // A second wait begins here, so the menu is checked again on arrival; a list that comes after
    // it has closed is dropped.
    ClassGameService::loadAchievements([self](std::vector<std::string> ids) {
        if (ClassCanvasMainMenu* m = self.get())
            m->loadAchi(ids);
    });
}

void ClassCanvasMainMenu::loadAchi(const std::vector<std::string>& achievements) {
    ClassAchievements::takeLoadedAchievements(achievements);
}

void ClassCanvasMainMenu::registerType(engine::Registry& registry) {
    // The click handlers are exposed under these names, so renaming one means changing whatever
    // refers to it by name as well.
    registry.add<ClassCanvasMainMenu>("ClassCanvasMainMenu")
        .field("textDebug", &ClassCanvasMainMenu::textDebug)
        .method("onClickPlay", &ClassCanvasMainMenu::onClickPlay)
        .method("onClickShop", &ClassCanvasMainMenu::onClickShop)
        .method("onClickWardrobe", &ClassCanvasMainMenu::onClickWardrobe)
        .method("onClickSettings", &ClassCanvasMainMenu::onClickSettings)
        .method("onClickSocial", &ClassCanvasMainMenu::onClickSocial)
        .method("onClickAchievements", &ClassCanvasMainMenu::onClickAchievements)
        .method("onClickLeaderboard", &ClassCanvasMainMenu::onClickLeaderboard)
        .method("onClickLogin", &ClassCanvasMainMenu::onClickLogin)
        .method("gameCenterActivate", &ClassCanvasMainMenu::gameCenterActivate)
        .method("gameCenterAutorisation", &ClassCanvasMainMenu::gameCenterAutorisation);
}
