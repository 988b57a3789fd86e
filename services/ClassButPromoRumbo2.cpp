#include "services/ClassButPromoRumbo2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

void ClassButPromoRumbo2::start() {
    ClassBaseButton::start();
    if (engine::GameObject* o = butAndroid.get())
        o->setActive(!ClassLinks::IsIPhonePlayer);
    if (engine::GameObject* o = butiOs.get())
        o->setActive(ClassLinks::IsIPhonePlayer);
}

void ClassButPromoRumbo2::onClick() {
    ClassBaseButton::onClick();
    clickPromo();
}

void ClassButPromoRumbo2::clickPromo() {
    ClassLinks::SendStatistic(ClassLinks::CLICK_RUMBO2, fromWhere);
    ClassLinks::ClickRumbo2();
}

void ClassButPromoRumbo2::registerType(engine::Registry& registry) {
    registry.add<ClassButPromoRumbo2>("ClassButPromoRumbo2")
        .base<ClassBaseButton>()
        .field("butAndroid", &ClassButPromoRumbo2::butAndroid)
        .field("butiOs", &ClassButPromoRumbo2::butiOs)
        .method("clickPromo", &ClassButPromoRumbo2::clickPromo);
}
