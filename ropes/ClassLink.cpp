/*
 * Takes the link out of the picture by its renderer alone, so the object stays active and in place
 * between the two background hooks.
 */
#include "ropes/ClassLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"

void ClassLink::actionBeforCreateBackground() {
    if (auto* r = gameObject().getComponent<engine::SpriteRenderer>())
        r->enabled = false;
}

void ClassLink::actionAfterCreateBackground() {
    if (auto* r = gameObject().getComponent<engine::SpriteRenderer>())
        r->enabled = true;
}

void ClassLink::registerType(engine::Registry& registry) {
    registry.add<ClassLink>("ClassLink").base<ClassDynamicObjects>();
}
