/*
 * Runs one costume icon in the wardrobe: its name comes from its number, its owned state from the
 * saved preferences. A tap that was not a scroll reaches buyWardrobe, which selects an owned
 * costume at once or opens a dialog for one not yet owned. The dialog answers through
 * notifications: okYesNo selects and charges, closeYesNo drops the callbacks. All icons share
 * ArrIconSliderWardrobe, so that selecting one can clear the check mark on the others.
 */
#include "shop/ClassIconSliderWardrobe.h"

#include <array>

#include "core/ClassCoins.h"
#include "core/ClassFlags.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "services/ClassAchievements.h"
#include "shop/ClassShopScroll.h"
#include "shop/ClassSliderWardrobe.h"
#include "shop/ClassSliderYesNo.h"
#include "shop/ClassSliderYesNoMain.h"

LiveList<ClassIconSliderWardrobe> ClassIconSliderWardrobe::ArrIconSliderWardrobe;

namespace {
constexpr float kBuyVolume = 0.8f;
constexpr int kDialogFontSize = 30;

void show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get())
        g->setActive(shown);
}
} // namespace

// Icon 1 gives DEFAULT and icon 6 gives PIRATE; 0 or 7 gives an empty name, which the other
// methods treat as an icon without a costume.
std::string ClassIconSliderWardrobe::nameForIcon(int numIcon) {
    static const std::array<const std::string*, 6> kByIcon = {&DEFAULT, &SUMMER, &AUTUMN,
                                                              &WINTER,  &WIKING, &PIRATE};
    if (numIcon < 1 || numIcon > static_cast<int>(kByIcon.size()))
        return "";
    return *kByIcon[static_cast<size_t>(numIcon - 1)];
}

std::string ClassIconSliderWardrobe::getNameWardrobe() {
    return Prefs::getString(NAME_WARDROBE, DEFAULT);
}

void ClassIconSliderWardrobe::start() {
    ClassIconButSliderShop::start();
    nameWardrobe = nameForIcon(numIcon);
    if (realCost < 0) {
        // A price below 0 would pay the player for buying; such a costume is free.
        engine::log::warn("ClassIconSliderWardrobe: icon " + std::to_string(numIcon) +
                          " has the price " + std::to_string(realCost) + "; taken as free");
        realCost = 0;
    }
    if (nameWardrobe.empty())
        engine::log::warn("ClassIconSliderWardrobe: icon number " + std::to_string(numIcon) +
                          " has no costume");
    galka = gameObject().findChild("picGalIconWardrobe");
    imabeBuy = gameObject().findChild("imageBuy");
    imagePrice = gameObject().findChild("imagePrice");
    imagePic = gameObject().findChild("Image");
    // Only the icon whose costume is currently saved as worn starts with the check mark.
    show(galka, !nameWardrobe.empty() && getNameWardrobe() == nameWardrobe);
    // Added before the early return, so an icon without a costume is listed too and its mark is
    // cleared with the rest.
    ArrIconSliderWardrobe.add(this);
    if (nameWardrobe.empty())
        return;
    // Bought, free and kids-edition costumes all skip the purchase; hideBuyButton marks them as
    // owned.
    if (Prefs::getInt(ownedKey(nameWardrobe)) == 1 || realCost == 0 || ClassFlags::IsKids)
        hideBuyButton();
}

// The icon can be destroyed while its dialog is open, so both callbacks are removed, or a later
// notification would reach a dead object.
void ClassIconSliderWardrobe::onDestroy() {
    ArrIconSliderWardrobe.remove(this);
    NotificationCenter::getI().removeCallback(ClassSliderYesNo::CLICK_OK,
                                              {this, &ClassIconSliderWardrobe::okYesNo});
    NotificationCenter::getI().removeCallback(ClassSliderYesNo::CLICK_CLOSE,
                                              {this, &ClassIconSliderWardrobe::closeYesNo});
}

void ClassIconSliderWardrobe::hideBuyButton() {
    show(imabeBuy, false);
    show(imagePrice, false);
    isSales = true;
    // This method runs again on each selection, so the flag lets the picture move down only once.
    // Free icons keep their picture in place.
    if (!isHideBuyWas && realCost > 0) {
        isHideBuyWas = true;
        if (engine::GameObject* pic = imagePic.get()) {
            engine::Vec3 p = pic->transform().position();
            pic->transform().setPosition({p.x, p.y - kPictureDrop, p.z});
        }
    }
    // In the kids edition everything counts as owned, and this is not saved, so it does not turn
    // into purchases.
    if (!ClassFlags::IsKids && !nameWardrobe.empty())
        Prefs::setInt(ownedKey(nameWardrobe), 1);
}

void ClassIconSliderWardrobe::onUIPointerUp() {
    if (!isActiveAndEnabled() || nameWardrobe.empty())
        return;
    ClassSliderWardrobe::clickIconWardrobe(this);
    // Releasing the pointer also ends a scroll; in that case the wardrobe is still told of the
    // icon, but nothing is bought or selected.
    if (!ClassShopScroll::IsWasMove)
        buyWardrobe();
}

void ClassIconSliderWardrobe::buyWardrobe() {
    if (isSales) {
        engine::log::info("ClassIconSliderWardrobe selectThis");
        selectThis();
        return;
    }
    const int coins = ClassCoins::Instance().coins;
    std::string text;
    // Having exactly the price is enough: with a cost of 500, 499 coins show the refusal and 500
    // the question. The OK callback is added only in the second case, so confirming a refusal
    // cannot charge the player.
    if (coins < realCost) {
        engine::log::info("ClassIconSliderWardrobe бабла не хватает " + std::to_string(coins));
        text = TEXT_NOT_ENOUGH;
    } else {
        text = TEXT_CONFIRM;
        NotificationCenter::getI().addCallback(ClassSliderYesNo::CLICK_OK,
                                               {this, &ClassIconSliderWardrobe::okYesNo});
    }
    ClassSliderYesNoMain::Show(text, true, true, true, 0, kDialogFontSize);
    NotificationCenter::getI().addCallback(ClassSliderYesNo::CLICK_CLOSE,
                                           {this, &ClassIconSliderWardrobe::closeYesNo});
}

void ClassIconSliderWardrobe::okYesNo(engine::Object*) {
    engine::log::info("ClassIconSliderWardrobe Вычитаем бабло");
    // Selecting also sets isSales through hideBuyButton, so the next tap on this icon selects it
    // without a charge.
    selectThis();
    ClassCoins::Instance().dedCoins(realCost);
    ClassSound::Play("Sounds/purcheseFail", kBuyVolume, false);
}

void ClassIconSliderWardrobe::closeYesNo(engine::Object*) {
    engine::log::info("ClassIconSliderWardrobe closeYesNo");
    NotificationCenter::getI().removeCallback(ClassSliderYesNo::CLICK_CLOSE,
                                              {this, &ClassIconSliderWardrobe::closeYesNo});
    NotificationCenter::getI().removeCallback(ClassSliderYesNo::CLICK_OK,
                                              {this, &ClassIconSliderWardrobe::okYesNo});
}

void ClassIconSliderWardrobe::CancelActiveGalka() {
    for (ClassIconSliderWardrobe* icon : ArrIconSliderWardrobe.items())
        show(icon->galka, false);
}

// The marks of all icons are cleared first, this one included, and then its own is shown; the
// reverse order would leave none.
void ClassIconSliderWardrobe::selectThis() {
    CancelActiveGalka();
    Prefs::setString(NAME_WARDROBE, nameWardrobe);
    show(galka, true);
    hideBuyButton();
    // The achievement is for the first costume other than the default one; the saved flag keeps it
    // from being requested again.
    if (nameWardrobe != DEFAULT && Prefs::getInt(IS_USE) == 0) {
        engine::log::info("ClassIconSliderWardrobe MakeAchiByName USE_WARDROBE!!!!!");
        ClassAchievements::MakeAchiByName(ClassAchievements::USE_WARDROBE);
        Prefs::setInt(IS_USE, 1);
    }
}

void ClassIconSliderWardrobe::registerType(engine::Registry& registry) {
    registry.add<ClassIconSliderWardrobe>("ClassIconSliderWardrobe")
        .base<ClassIconButSliderShop>()
        .method("hideBuyButton", &ClassIconSliderWardrobe::hideBuyButton)
        .method("buyWardrobe", &ClassIconSliderWardrobe::buyWardrobe)
        .method("selectThis", &ClassIconSliderWardrobe::selectThis);
}
