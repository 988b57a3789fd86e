/*
 * Once the background is made, destroys just the object's SpriteRenderer, if it has one, and
 * leaves the object and its other components in place.
 */
#include "level/ClassDerzhatel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

void ClassDerzhatel::actionAfterCreateBackground() {
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>())
        world().destroy(sprite);
}

void ClassDerzhatel::registerType(engine::Registry& registry) {
    registry.add<ClassDerzhatel>("ClassDerzhatel").base<ClassBackgroundType>();
}
