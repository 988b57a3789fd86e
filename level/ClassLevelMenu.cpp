/*
 * Keeps one HUD per level behind Instance(), so the static calls need no reference from their
 * callers. Buttons are controlled in two ways: setButtonActive() switches the whole object to
 * choose what a level offers, while HideShowButton() only disables and fades a button while the
 * promo is open. Dialogs are made from resources on demand, and the closing of the promo comes
 * back over the bus.
 */
#include "level/ClassLevelMenu.h"

#include "core/ClassFlags.h"
#include "core/GameWorld.h"
#include "core/InstanceFromResource.h"
#include "core/NotificationCenter.h"
#include "core/ui/ClassBaseButton.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "level/ClassLevelController.h"
#include "services/AdService.h"

namespace {
const std::string kPromoClose = "CLICK_CLOSE_CLIDER_PROMO";
}

engine::Ref<ClassLevelMenu> ClassLevelMenu::m_Instance;

ClassLevelMenu& ClassLevelMenu::Instance() {
    return instanceFromResource(m_Instance, "levelMenu", true);
}

// Levels 1 and 2 lose three of their buttons at once. Nothing is switched back on here for higher
// numbers; waitABit() makes that choice for two of the buttons and leaves skip alone.
void ClassLevelMenu::ShowNumLevel(int numLevel) {
    ClassLevelMenu& menu = Instance();
    menu.levelText = "L-" + std::to_string(numLevel);
    if (menu.textLevel)
        menu.textLevel->setText(menu.levelText);
    if (menu.textLevelBlack)
        menu.textLevelBlack->setText(menu.levelText);
    if (numLevel <= 2) {
        menu.setButtonActive(menu.butAds.get(), false);
        menu.setButtonActive(menu.butMoregames.get(), false);
        menu.setButtonActive(menu.butSkip.get(), false);
    }
}

void ClassLevelMenu::setButtonActive(engine::UIButton* but, bool active) {
    if (but)
        but->gameObject().setActive(active);
}

void ClassLevelMenu::awake() {
    ClassMyObject::awake();
    m_Instance = this;
}

void ClassLevelMenu::start() {
    // These objects begin the level hidden; a name the scene lacks is passed over.
    for (const char* name : {"animPromo", "ads_more", "iconPlayFreeInLevels"})
        if (engine::GameObject* o = world().find(name))
            o->setActive(false);
    ClassMyObject::start();
    // The kids edition skips the choice between the two buttons, so they stay as the scene and
    // ShowNumLevel() left them.
    if (!ClassFlags::IsKids)
        startRoutine(waitABit());
}

// The step of waiting gives the controller's start() time to set NumLevel. From level 3 on just
// one of the two buttons shows: odd levels such as 3 get butMoregames, even ones such as 4 get
// butAds.
engine::Routine ClassLevelMenu::waitABit() {
    co_await engine::nextFixedStep();
    int n = ClassLevelController::NumLevel;
    if (n < 3) {
        setButtonActive(butMoregames.get(), false);
        setButtonActive(butAds.get(), false);
    } else {
        setButtonActive(butMoregames.get(), n % 2 == 1);
        setButtonActive(butAds.get(), n % 2 == 0);
    }
}

void ClassLevelMenu::onClickPause() {
    ShowSliderPause();
    engine::log::error("5555555555");
    AdService::showInterstitial();
}

void ClassLevelMenu::ShowSliderPause() {
    gameWorld().instantiate("sliderPause");
}

// The entry for calls by name; the level controller starts the routine itself.
void ClassLevelMenu::showSliderCompleteLevel() {
    startRoutine(waitShowSliderCompleteLevel());
}

engine::Routine ClassLevelMenu::waitShowSliderCompleteLevel() {
    co_await engine::nextFixedStep();
    world().instantiate("sliderCompleteLevel");
}

void ClassLevelMenu::onClickWardrobe() {
    ClassLevelController::SHOP_WARDROBE();
}

void ClassLevelMenu::clickMoregames() {
    HideShowAllButtons(false);
    NotificationCenter::callback cb(this, &ClassLevelMenu::promoClose);
    // Removing first means that repeated clicks leave one registration, so a single close event
    // calls promoClose() once.
    NotificationCenter::getI().removeCallback(kPromoClose, cb);
    NotificationCenter::getI().addCallback(kPromoClose, cb);
}

// Works once per opening: it leaves the bus, then brings the buttons back.
void ClassLevelMenu::promoClose(engine::Object*) {
    NotificationCenter::getI().removeCallback(kPromoClose, {this, &ClassLevelMenu::promoClose});
    HideShowAllButtons(true);
}

void ClassLevelMenu::HideShowAllButtons(bool valueIsShow) {
    ClassLevelMenu& menu = Instance();
    HideShowButton(menu.butPause.get(), valueIsShow);
    HideShowButton(menu.butMoregames.get(), valueIsShow);
    HideShowButton(menu.butAds.get(), valueIsShow);
    HideShowButton(menu.butSkip.get(), valueIsShow);
}

void ClassLevelMenu::HideShowButton(engine::UIButton* but, bool valueIsShow) {
    // The enabled flag doubles as the record of what is shown, so a repeated call returns here and
    // does not start the fade again.
    if (!but || but->enabled == valueIsShow)
        return;
    but->enabled = valueIsShow;
    auto* base = but->gameObject().getComponent<ClassBaseButton>();
    // A button without a ClassBaseButton is still switched on or off, only without the fade.
    if (!base)
        return;
    if (valueIsShow)
        base->startAlphaTo1(false, 0.05f);
    else
        base->startAlphaTo0(false, 0.05f);
}

void ClassLevelMenu::destroy() {
    // A HUD that has already taken this one's place stays registered.
    if (m_Instance.get() == this)
        m_Instance.reset();
    // The level can end while the promo is still open, with the callback on the bus.
    NotificationCenter::getI().removeCallback(kPromoClose, {this, &ClassLevelMenu::promoClose});
    ClassMyObject::destroy();
}

void ClassLevelMenu::registerType(engine::Registry& registry) {
    registry.add<ClassLevelMenu>("ClassLevelMenu")
        .base<ClassMyObject>()
        .field("butPause", &ClassLevelMenu::butPause)
        .field("butAds", &ClassLevelMenu::butAds)
        .field("butMoregames", &ClassLevelMenu::butMoregames)
        .field("butSkip", &ClassLevelMenu::butSkip)
        .field("textLevel", &ClassLevelMenu::textLevel)
        .field("textLevelBlack", &ClassLevelMenu::textLevelBlack)
        .method("onClickPause", &ClassLevelMenu::onClickPause)
        .method("onClickWardrobe", &ClassLevelMenu::onClickWardrobe)
        .method("clickMoregames", &ClassLevelMenu::clickMoregames)
        .method("showSliderCompleteLevel", &ClassLevelMenu::showSliderCompleteLevel);
}
