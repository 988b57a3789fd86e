/*
 * Passes pointer events on only while the UI button is interactable: press and release set and
 * clear the shared IsMouseDown, and a click runs onClick. Separately, startAlphaTo0 and
 * startAlphaTo1 run the same fade coroutine in opposite directions. They share fadeRoutine_, so a
 * new fade replaces the one in progress.
 */
#include "core/ui/ClassBaseButton.h"

#include "core/ui/LinkPlaces.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

ClassBaseButton::ClassBaseButton()
    : MENU(LinkPlaces::MENU), INTERLEVEL(LinkPlaces::INTERLEVEL), LEVEL(LinkPlaces::LEVEL),
      SELECTOR(LinkPlaces::SELECTOR), SHOP(LinkPlaces::SHOP),
      PROMO_SELECTOR(LinkPlaces::PROMO_SELECTOR), PROMO_LEVEL(LinkPlaces::PROMO_LEVEL),
      PAUSE(LinkPlaces::PAUSE), MENU_SOCIAL(LinkPlaces::MENU_SOCIAL) {}

void ClassBaseButton::start() {
    ClassMyObject::start();
    soundClick = ClassSound::GetAudioclipByName("Sounds/clickBut");
    bImage = gameObject().getComponent<engine::UIImage>();
    but = gameObject().getComponent<engine::UIButton>();
}

bool ClassBaseButton::isButInteractable() const {
    // Until start has found a UIButton, or when the object has none, this is false and pointer
    // events are ignored.
    return but && but->isInteractable();
}

void ClassBaseButton::onUIPointerDown() {
    if (isButInteractable())
        IsMouseDown = true;
}

void ClassBaseButton::onUIPointerUp() {
    if (isButInteractable())
        IsMouseDown = false;
}

void ClassBaseButton::onUIPointerClick() {
    if (isButInteractable())
        onClick();
}

void ClassBaseButton::onClick() {
    if (soundClick)
        ClassSound::Play(soundClick, 0.5f, false, true);
    IsMouseDown = false;
}

void ClassBaseButton::startAlphaTo0(bool isDestory, float step) {
    if (!gameObject().activeInHierarchy())
        return;
    // Two fades at once would overwrite each other's alpha every frame. The stopped one never
    // reaches its end action or its destruction of the object.
    if (fadeRoutine_)
        stopRoutine(fadeRoutine_);
    fadeRoutine_ = startRoutine(fade(true, isDestory, step));
}

void ClassBaseButton::startAlphaTo1(bool isDestory, float step) {
    if (!gameObject().activeInHierarchy())
        return;
    if (fadeRoutine_)
        stopRoutine(fadeRoutine_);
    fadeRoutine_ = startRoutine(fade(false, isDestory, step));
}

void ClassBaseButton::setImageAlpha(float alpha) {
    if (bImage)
        bImage->setAlpha(alpha);
}

engine::Routine ClassBaseButton::fade(bool down, bool isDestory, float step) {
    // Without a picture there is nothing to wait for, and the end action follows with no frame in
    // between.
    if (bImage) {
        float alpha = down ? 1.0f : 0.0f;
        // Fading down with step 0.25 shows 1, 0.75, 0.5, 0.25 and 0, one frame each. The step must
        // be above zero, or the loop never ends.
        while (down ? alpha >= 0.0f : alpha <= 1.0f) {
            setImageAlpha(alpha);
            co_await engine::endOfFrame();
            alpha += down ? -step : step;
        }
        // Steps need not land on the end value: with 0.3 the last alpha shown is about 0.1, so the
        // exact end is set here.
        setImageAlpha(down ? 0.0f : 1.0f);
    }
    // Cleared before the end action, so that an override starting another fade does not try to
    // stop the routine it is running in.
    fadeRoutine_ = 0;
    if (down)
        endActionAlpha0();
    else
        endActionAlpha1();
    // Comes last because the end action still uses the object.
    if (isDestory)
        world().destroy(&gameObject());
}

void ClassBaseButton::endActionAlpha0() {}

void ClassBaseButton::endActionAlpha1() {}

void ClassBaseButton::TaskOnClick() {
    engine::log::info("ClassBaseButton TaskOnClick!!!");
}

void ClassBaseButton::registerType(engine::Registry& registry) {
    registry.add<ClassBaseButton>("ClassBaseButton")
        .base<ClassMyObject>()
        .field("fromWhere", &ClassBaseButton::fromWhere)
        .method("TaskOnClick", &ClassBaseButton::TaskOnClick);
}
