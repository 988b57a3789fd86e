/*
 * Starts the promotion panel's animation and picks one of two store badges from
 * ClassLinks::IsIPhonePlayer. The icon's click is passed on to ClassLinks, which finds and opens
 * the address.
 */
#include "services/ClassSliderPlayFreeInMainMenu.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

void ClassSliderPlayFreeInMainMenu::start() {
    ClassBaseAnimation::start();
    playAnimate();
    const bool iphone = ClassLinks::IsIPhonePlayer;
    engine::log::info(iphone ? "ClassSliderPlayFreeInMainMenu IPhonePlayer!"
                             : "ClassSliderPlayFreeInMainMenu ANDROID!");
    // Both badges are set explicitly with opposite values, so the state they were saved in does
    // not matter. A badge that is not assigned is skipped.
    if (engine::GameObject* o = butGooglePlay.get())
        o->setActive(!iphone);
    if (engine::GameObject* o = butAppStore.get())
        o->setActive(iphone);
}

void ClassSliderPlayFreeInMainMenu::clickIconRumbo2() {
    ClassLinks::ClickRumbo2();
}

void ClassSliderPlayFreeInMainMenu::registerType(engine::Registry& registry) {
    registry.add<ClassSliderPlayFreeInMainMenu>("ClassSliderPlayFreeInMainMenu")
        .base<ClassBaseAnimation>()
        .field("butGooglePlay", &ClassSliderPlayFreeInMainMenu::butGooglePlay)
        .field("butAppStore", &ClassSliderPlayFreeInMainMenu::butAppStore)
        .method("clickIconRumbo2", &ClassSliderPlayFreeInMainMenu::clickIconRumbo2);
}
