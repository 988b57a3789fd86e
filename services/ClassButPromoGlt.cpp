/*
 * Ties the CLICK_GLT event to ClassLinks::ClickGLT; the base class stores both and uses them on a
 * click.
 */
#include "services/ClassButPromoGlt.h"

#include "engine/core/Reflection.h"
#include "services/ClassLinks.h"

ClassButPromoGlt::ClassButPromoGlt()
    : ClassBaseButtonPromo(ClassLinks::CLICK_GLT, &ClassLinks::ClickGLT) {}

void ClassButPromoGlt::registerType(engine::Registry& registry) {
    registry.add<ClassButPromoGlt>("ClassButPromoGlt").base<ClassBaseButtonPromo>();
}
