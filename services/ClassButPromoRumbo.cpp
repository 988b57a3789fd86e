/*
 * Ties the CLICK_GLT2 event to ClassLinks::CkickGLT2; the base class stores both and uses them on
 * a click.
 */
#include "services/ClassButPromoRumbo.h"

#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

ClassButPromoRumbo::ClassButPromoRumbo()
    : ClassBaseButtonPromo(ClassLinks::CLICK_GLT2, &ClassLinks::CkickGLT2) {}

void ClassButPromoRumbo::registerType(engine::Registry& registry) {
    registry.add<ClassButPromoRumbo>("ClassButPromoRumbo").base<ClassBaseButtonPromo>();
}
