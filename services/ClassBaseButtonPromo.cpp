/*
 * Shows one of two badge objects at start() and, on a click, sends the statistic event and then
 * calls the stored function. Derived classes supply both through the constructor.
 */
#include "services/ClassBaseButtonPromo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

// The event is held by reference, so the string passed in must outlive the button; a temporary
// would dangle. The function must not be null, because clickPromo() calls it directly.
ClassBaseButtonPromo::ClassBaseButtonPromo(const std::string& event, void (*open)())
    : event_(event), open_(open) {}

void ClassBaseButtonPromo::start() {
    ClassBaseButton::start();
    if (engine::GameObject* o = butAndroid.get())
        o->setActive(!ClassLinks::IsIPhonePlayer);
    if (engine::GameObject* o = butiOs.get())
        o->setActive(ClassLinks::IsIPhonePlayer);
}

void ClassBaseButtonPromo::onClick() {
    ClassBaseButton::onClick();
    clickPromo();
}

void ClassBaseButtonPromo::clickPromo() {
    ClassLinks::SendStatistic(event_, fromWhere);
    open_();
}

void ClassBaseButtonPromo::registerType(engine::Registry& registry) {
    registry.add<ClassBaseButtonPromo>("ClassBaseButtonPromo")
        .base<ClassBaseButton>()
        .field("butAndroid", &ClassBaseButtonPromo::butAndroid)
        .field("butiOs", &ClassBaseButtonPromo::butiOs)
        .method("clickPromo", &ClassBaseButtonPromo::clickPromo);
}
