/*
 * On a click, sends CLICK_RATE with fromWhere first and calls ClickRate() last, so the event is
 * handed over before the page opens.
 */
#include "services/ClassButRate.h"

#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

void ClassButRate::onClick() {
    ClassBaseButton::onClick();
    engine::log::info("ClassButRate click");
    ClassLinks::SendStatistic(ClassLinks::CLICK_RATE, fromWhere);
    ClassLinks::ClickRate();
}

void ClassButRate::registerType(engine::Registry& registry) {
    registry.add<ClassButRate>("ClassButRate").base<ClassBaseButton>();
}
