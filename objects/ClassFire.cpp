/*
 * Passes the burn on to the level body behind each collider that stays in the trigger, and skips
 * colliders that belong to none. Touching water starts one fade, drawn through setAlpha() on all
 * the sprites below the object.
 */
#include "objects/ClassFire.h"

#include "core/bodies/ClassStaticObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/LevelBodyOf.h"

void ClassFire::start() {
    ClassBaseGameObject::start();
    engine::AudioSource* source = gameObject().getComponent<engine::AudioSource>();
    if (!source)
        source = gameObject().addComponent<engine::AudioSource>();
    audio = source;
}

void ClassFire::onTriggerStay(engine::Collider2D& other) {
    if (ClassStaticObjects* target = levelBodyOf(other))
        target->onFire(this);
}

void ClassFire::onTriggerEnter(engine::Collider2D& other) {
    if (isOut || other.gameObject().name() != NAME_WATER)
        return;
    // Latched first, so that a second water collider or a re-entry does not start another fade.
    isOut = true;
    startAlphaTo0(true, kFadeStep);
}

void ClassFire::setAlpha(float alpha) {
    for (engine::SpriteRenderer* r : gameObject().getComponentsInChildren<engine::SpriteRenderer>())
        r->color.a = alpha;
}

void ClassFire::registerType(engine::Registry& registry) {
    registry.add<ClassFire>("ClassFire").base<ClassBaseGameObject>();
}
