/*
 * Sets up the level selector's screen and answers its buttons, whose handlers are reached by the
 * names given in registerType. On start it sizes the camera, may begin a once-a-second
 * advertisement request, and removes the first-visit finger when it is no longer needed. The
 * promotion is a round trip: clickMoregames subscribes promoClose and hides the bar, then the
 * dialog's close event, or a failed creation, brings control to promoClose, which undoes both.
 */
#include "menus/ClassSelectorCanvasMenu.h"

#include "core/ClassMath.h"
#include "core/NotificationCenter.h"
#include "engine/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "menus/AutoFade.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassSelectorScroll.h"
#include "menus/OpenShopWardrobe.h"
#include "ropes/ClassFingerSelect.h"
#include "services/ClassAdMobeInterlevelAds.h"
#include "services/ClassAdMobeMenu.h"
#include "services/ClassLinks.h"
#include "services/ClassMoreGames.h"
#include "services/ClassSliderPromo.h"

namespace {
// Multiplies the computed orthographic size, so a size of 5 becomes 5.55 and the view shows 11%
// more in each direction.
constexpr float kCameraWiden = 1.11f;
}

void ClassSelectorCanvasMenu::start() {
    if (engine::Camera* camera = world().mainCamera())
        camera->orthographicSize = ClassMath::GetSizeForCamera() * kCameraWiden;
    if (ClassAdMobeMenu::Instance().isFirstLoadWas)
        showMainMenuAdsInSelector();
    // The finger on the first icon is for a first visit: gone once level 1 is passed.
    if (ClassIconLevel::GetIsLevelPassed(1))
        if (ClassFingerSelect* finger = world().findObjectOfType<ClassFingerSelect>())
            world().destroy(&finger->gameObject());
}

void ClassSelectorCanvasMenu::onDestroy() {
    // Leaving the selector with the promotion still open never reaches promoClose, so the
    // subscription made in clickMoregames is dropped here. Otherwise the center would keep a
    // callback to a destroyed object.
    NotificationCenter::getI().removeCallback(
        ClassSliderPromo::CLICK_CLOSE_CLIDER_PROMO,
        NotificationCenter::callback(this, &ClassSelectorCanvasMenu::promoClose));
}

void ClassSelectorCanvasMenu::showMainMenuAdsInSelector() {
    // Asked again every second until one was shown after a level or in the menu.
    if (ClassAdMobeInterlevelAds::Instance().isWasAdsAfterLevel ||
        ClassAdMobeMenu::IsAdMobeWasShowInMainMenu)
        return;
    ClassAdMobeMenu::Instance().showAds();
    // The repeat is scheduled whatever showAds achieved. The flags are read at the top of the next
    // call, so after a success one more call runs and ends the chain. The string must match the
    // name in registerType.
    invoke("showMainMenuAdsInSelector", 1);
}

void ClassSelectorCanvasMenu::onClickMenu() {
    ClassSelectorScroll* scroll = ClassSelectorScroll::SelectorScroll.get();
    // A press during which the list moved counts as scrolling, not as a click. Without a live list
    // the click goes through.
    if (scroll && scroll->isMoveWas)
        return;
    AutoFade::LoadLevel("Menu", 0.5f, 0.5f, engine::Color::black(), true, true);
}

void ClassSelectorCanvasMenu::onClickWardrobe() {
    openShopWardrobe();
}

void ClassSelectorCanvasMenu::clickMoregames() {
    ClassLinks::Analytic_CkickMoregames_SELECTOR();
    ClassMoreGames::FROM_WHERE = ClassLinks::PROMO_SELECTOR;
    hideShowAllButtons(false);
    // Subscribed before the dialog is created, so even a close event sent at once would find its
    // listener.
    NotificationCenter::getI().addCallback(
        ClassSliderPromo::CLICK_CLOSE_CLIDER_PROMO,
        NotificationCenter::callback(this, &ClassSelectorCanvasMenu::promoClose));
    if (!world().instantiate("sliderPromo")) {
        // No promotion dialog to wait for: the bar comes back at once.
        engine::log::info("ClassSelectorCanvasMenu: no resource 'sliderPromo'");
        promoClose(nullptr);
    }
}

void ClassSelectorCanvasMenu::promoClose(engine::Object*) {
    // Each opening adds one subscription, so each closing removes it; otherwise a second visit to
    // the promotion would leave two.
    NotificationCenter::getI().removeCallback(
        ClassSliderPromo::CLICK_CLOSE_CLIDER_PROMO,
        NotificationCenter::callback(this, &ClassSelectorCanvasMenu::promoClose));
    hideShowAllButtons(true);
}

void ClassSelectorCanvasMenu::hideShowAllButtons(bool isShow) {
    // References left empty in the scene are skipped, so a bar without one of these objects still
    // works.
    for (const auto* o : {&but_menu, &but_rate, &but_more, &but_score, &polosa})
        if (engine::GameObject* g = o->get())
            g->setActive(isShow);
}

void ClassSelectorCanvasMenu::onClickRate() {
    ClassLinks::SendStatistic(ClassLinks::CLICK_RATE, ClassLinks::SELECTOR);
    ClassLinks::ClickRate();
}

void ClassSelectorCanvasMenu::onClickScore() {
    ClassLinks::ClickLeaderboard();
}

void ClassSelectorCanvasMenu::registerType(engine::Registry& registry) {
    // Renaming a string here breaks whatever looks the method up by it. promoClose is not listed
    // because it is passed as a member pointer.
    registry.add<ClassSelectorCanvasMenu>("ClassSelectorCanvasMenu")
        .field("but_menu", &ClassSelectorCanvasMenu::but_menu)
        .field("but_rate", &ClassSelectorCanvasMenu::but_rate)
        .field("but_more", &ClassSelectorCanvasMenu::but_more)
        .field("but_score", &ClassSelectorCanvasMenu::but_score)
        .field("polosa", &ClassSelectorCanvasMenu::polosa)
        .method("onClickMenu", &ClassSelectorCanvasMenu::onClickMenu)
        .method("onClickWardrobe", &ClassSelectorCanvasMenu::onClickWardrobe)
        .method("clickMoregames", &ClassSelectorCanvasMenu::clickMoregames)
        .method("hideShowAllButtons", &ClassSelectorCanvasMenu::hideShowAllButtons)
        .method("showMainMenuAdsInSelector", &ClassSelectorCanvasMenu::showMainMenuAdsInSelector)
        .method("onClickRate", &ClassSelectorCanvasMenu::onClickRate)
        .method("onClickScore", &ClassSelectorCanvasMenu::onClickScore);
}
