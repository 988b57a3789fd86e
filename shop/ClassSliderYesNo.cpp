/*
 * Fills a sliding panel with text and buttons and turns clicks into notifications, leaving the
 * sliding itself to ClassBaseMenuSlider. start locks the shop's dragging, and the lock lasts until
 * clickClose really closes the dialog. setText has to run before waitABit, because it stores the
 * flag that chooses between sliding in and appearing at the centre at once.
 */
#include "shop/ClassSliderYesNo.h"

#include "shop/ClassShopScroll.h"

#include "core/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UIImage.h"

namespace {
// Switches the button and its image only; the object itself stays active.
void showButton(engine::UIButton* button, bool show) {
    if (!button)
        return;
    button->enabled = show;
    if (auto* image = button->gameObject().getComponent<engine::UIImage>())
        image->enabled = show;
}
} // namespace

void ClassSliderYesNo::start() {
    ClassBaseMenuSlider::start();
    ClassShopScroll::IsLockMove = true; // the shop page stays put while it is up
}

void ClassSliderYesNo::setText(const std::string& text, bool isShowOk, bool isShowClose,
                               bool startWithMove, int fontSize) {
    for (engine::UIText* t : {textMain.get(), textFon.get()}) {
        if (!t)
            continue;
        t->fontSize = fontSize;
        t->setText(text);
    }
    showButton(butOk.get(), isShowOk);
    showButton(butClose.get(), isShowClose);
    isStartWithMove = startWithMove;
}

void ClassSliderYesNo::waitABit() {
    if (isStartWithMove) {
        ClassBaseMenuSlider::waitABit();
        return;
    }
    SetPauseResumeGameToAll(true);
    transform().setLocalScale(startScale);
    engine::Vec3 p = transform().position();
    // Read before the panel is moved, or the original place would be lost. No slide follows, so
    // stopedInCenter is called directly below.
    upPos = p;
    centerPos = {0, 0, p.z};
    transform().setPosition(centerPos);
    stopedInCenter();
}

void ClassSliderYesNo::clickOk() {
    // Posted before closing, so listeners get the OK ahead of CLICK_CLOSE, even when the close
    // itself has to wait.
    NotificationCenter::getI().postNotification(CLICK_OK, this);
    clickClose();
}

void ClassSliderYesNo::clickClose() {
    if (!isStopedInCenterWas) {
        isNeedClose = true;
        return;
    }
    ClassBaseMenuSlider::clickClose();
    NotificationCenter::getI().postNotification(CLICK_CLOSE, this);
    ClassShopScroll::IsLockMove = false;
}

void ClassSliderYesNo::stopedInCenter() {
    ClassBaseMenuSlider::stopedInCenter();
    if (isNeedClose) {
        // Reset before the call, so one early request leads to one close.
        isNeedClose = false;
        clickClose();
    }
}

void ClassSliderYesNo::stopedInHome() {
    ClassBaseMenuSlider::stopedInHome();
}

void ClassSliderYesNo::registerType(engine::Registry& registry) {
    registry.add<ClassSliderYesNo>("ClassSliderYesNo")
        .base<ClassBaseMenuSlider>()
        .field("textMain", &ClassSliderYesNo::textMain)
        .field("textFon", &ClassSliderYesNo::textFon)
        .field("butOk", &ClassSliderYesNo::butOk)
        .field("butClose", &ClassSliderYesNo::butClose)
        .method("clickOk", &ClassSliderYesNo::clickOk);
}
