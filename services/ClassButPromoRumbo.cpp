#include "services/ClassButPromoRumbo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

void ClassButPromoRumbo::start() {
    ClassBaseButton::start();
    if (engine::GameObject* o = butAndroid.get())
        o->setActive(!ClassLinks::IsIPhonePlayer);
    if (engine::GameObject* o = butiOs.get())
        o->setActive(ClassLinks::IsIPhonePlayer);
}

void ClassButPromoRumbo::onClick() {
    ClassBaseButton::onClick();
    clickPromo();
}

void ClassButPromoRumbo::clickPromo() {
    ClassLinks::SendStatistic(ClassLinks::CLICK_GLT2, fromWhere);
    ClassLinks::CkickGLT2();
}

void ClassButPromoRumbo::registerType(engine::Registry& registry) {
    registry.add<ClassButPromoRumbo>("ClassButPromoRumbo")
        .base<ClassBaseButton>()
        .field("butAndroid", &ClassButPromoRumbo::butAndroid)
        .field("butiOs", &ClassButPromoRumbo::butiOs)
        .method("clickPromo", &ClassButPromoRumbo::clickPromo);
}
