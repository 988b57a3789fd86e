#include "services/ClassButPromoGlt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

void ClassButPromoGlt::start() {
    ClassBaseButton::start();
    if (engine::GameObject* o = butAndroid.get())
        o->setActive(!ClassLinks::IsIPhonePlayer);
    if (engine::GameObject* o = butiOs.get())
        o->setActive(ClassLinks::IsIPhonePlayer);
}

void ClassButPromoGlt::onClick() {
    ClassBaseButton::onClick();
    clickPromo();
}

void ClassButPromoGlt::clickPromo() {
    ClassLinks::SendStatistic(ClassLinks::CLICK_GLT, fromWhere);
    ClassLinks::ClickGLT();
}

void ClassButPromoGlt::registerType(engine::Registry& registry) {
    registry.add<ClassButPromoGlt>("ClassButPromoGlt")
        .base<ClassBaseButton>()
        .field("butAndroid", &ClassButPromoGlt::butAndroid)
        .field("butiOs", &ClassButPromoGlt::butiOs)
        .method("clickPromo", &ClassButPromoGlt::clickPromo);
}
