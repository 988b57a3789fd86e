/*
 * Ties the CLICK_RUMBO2 event to ClassLinks::ClickRumbo2; the base class stores both and uses them
 * on a click.
 */
#include "services/ClassButPromoRumbo2.h"

#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

ClassButPromoRumbo2::ClassButPromoRumbo2()
    : ClassBaseButtonPromo(ClassLinks::CLICK_RUMBO2, &ClassLinks::ClickRumbo2) {}

void ClassButPromoRumbo2::registerType(engine::Registry& registry) {
    registry.add<ClassButPromoRumbo2>("ClassButPromoRumbo2").base<ClassBaseButtonPromo>();
}
