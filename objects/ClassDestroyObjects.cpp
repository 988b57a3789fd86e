/*
 * Decides when an object cracks or breaks and replaces it with shards. Fire and blows go through
 * startBlowAndDesroy, which makes a ClassBlow that calls back at its middle; collisions go through
 * detectDamage and break the object directly or after a delay. All these paths end in
 * createOskoloks, which places the shards once, passes the break on to a linked partner and ends
 * the object. isDestroyStart is the shared guard that stops further damage once breaking has
 * begun.
 */
#include "objects/ClassDestroyObjects.h"

#include <algorithm>

#include "core/ClassSound.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ClassBlow.h"

namespace {
// How dark a burning object gets just before it burns down (a tint on its picture).
constexpr float kCharredTint = 0.35f;
} // namespace

void ClassDestroyObjects::start() {
    ClassDynamicObjects::start();
    // Keeps the starting fire count as the full measure against which onFire works out how far the
    // object has burnt.
    fireEndurance = timeInFire2;
}

void ClassDestroyObjects::fixedUpdate() {
    ClassDynamicObjects::fixedUpdate();
    // The count stops at its limit. Until then contacts do no damage, so knocks while the level
    // settles break nothing.
    if (timeInLive < kStepsBeforeDamage && ++timeInLive == kStepsBeforeDamage)
        isAlowFirstDetectDamage = true;
}

void ClassDestroyObjects::onFire(ClassFire* fire) {
    if (isDestroyStart)
        return;
    ClassStaticObjects::onFire(fire);
    if (isAllowDestroyFromFire && fireEndurance > 0)
        if (engine::SpriteRenderer* r = render.get()) {
            // Darkens in step with the fire count: with 50 of 100 left the shade is 0.675, and at
            // 0 it is 0.35. The check above keeps the divisor from being zero, and alpha is kept
            // so that a fade is not undone.
            float burnt = 1.0f - static_cast<float>(std::max(timeInFire2, 0)) /
                                     static_cast<float>(fireEndurance);
            float shade = 1.0f - (1.0f - kCharredTint) * burnt;
            r->color = {shade, shade, shade, r->color.a};
        }
    // Only an exact 0 starts the burning down; a negative count does not.
    if (timeInFire2 == 0)
        startDestroyFromFire();
}

void ClassDestroyObjects::onBlow(engine::Vec2, float kForce, ClassStaticObjects* source) {
    if (isDestroyStart)
        return;
    engine::Vec3 p = transform().position();
    ClassStaticObjects::onBlow({p.x, p.y}, kForce, source);
    startDestroyFromBlow();
}

void ClassDestroyObjects::startDestroyFromFire() {
    if (isAllowDestroyFromFire)
        startBlowAndDesroy(1);
}

void ClassDestroyObjects::startDestroyFromBlow() {
    if (isAllowDestroyFromBlow)
        startBlowAndDesroy(1);
}

void ClassDestroyObjects::startBlowAndDesroy(float kForce) {
    // Set before the blow exists, so fire, contacts and other blows are ignored while the object
    // waits for the blow's middle.
    isDestroyStart = true;
    const engine::GameObject* tmpl = blow.empty() ? nullptr : world().resources().prefab(blow);
    // With no blow to call back, the object has to shatter here and now.
    if (!tmpl) {
        if (!blow.empty())
            engine::log::warn("ClassDestroyObjects: no blow at " + blow + " for " + textForm());
        createOskoloks();
        return;
    }
    engine::Vec3 p = transform().position();
    engine::GameObject* copy = world().instantiate(*tmpl, {p.x, p.y, 0}, 0, nullptr);
    if (ClassBlow* b = copy->getComponent<ClassBlow>()) {
        // The link serves twice: the blow leaves its maker unpushed and knows whom to tell at its
        // middle.
        b->parentObj = &gameObject();
        b->kForce = kForce;
        b->kRadius = kRadiusBlow;
    } else {
        createOskoloks(); // a blow without its behaviour would never shatter the object
    }
}

void ClassDestroyObjects::OnMiddleAnimation() {
    // Reached through the message from ClassBlow::onMiddle, so the name must match the one sent
    // there.
    createOskoloks();
}

void ClassDestroyObjects::onCollisionEnter(const engine::Collision2D& collision) {
    onContact(collision);
}

void ClassDestroyObjects::onCollisionStay(const engine::Collision2D& collision) {
    onContact(collision);
}

void ClassDestroyObjects::onContact(const engine::Collision2D& collision) {
    if (!isDestroyStart && isAllowDestroyFromCollision && isAlowFirstDetectDamage)
        detectDamage(&collision, false);
}

void ClassDestroyObjects::detectDamage(const engine::Collision2D* collision, bool) {
    // A threshold of 0 means that collisions neither break nor crack the object. Contacts are also
    // ignored for a while after a crack, so the knock that cracked it cannot break it at once.
    if (isDestroyStart || impactToDestroy == 0 || isWaitAfterCrack || !collision)
        return;
    float force = getForceCollideObject(*collision);
    // Breaking is tested first, so a hard hit skips the crack stage. With thresholds of 100 and
    // 40, a force of 60 cracks the object; if that halves the first to 50, a later 60 breaks it.
    if (force >= impactToDestroy)
        setDamageFromCollision(collision, force);
    else if (force >= impactToCrack && !isCrakStart)
        setCrackFromCollision(collision, force);
}

void ClassDestroyObjects::setCrackFromCollision(const engine::Collision2D*, float) {
    // The sound, the halved threshold and the protection time come only with a crack picture.
    // Without one the object is merely marked as cracked, and later calls change nothing either
    // way.
    if (!picCrak.empty() && !isCrakStart) {
        if (engine::SpriteRenderer* r = render.get())
            r->setSprite(picCrak);
        else if (auto* own = gameObject().getComponent<engine::SpriteRenderer>())
            own->setSprite(picCrak);
        if (!soundCrack.empty())
            ClassSound::Play(soundCrack, 1);
        isWaitAfterCrack = true;
        impactToDestroy /= 2;
        invoke("waitAfterCrack", kCrackProtection);
    }
    isCrakStart = true;
}

void ClassDestroyObjects::waitAfterCrack() {
    isWaitAfterCrack = false;
}

void ClassDestroyObjects::setDamageFromCollision(const engine::Collision2D* collision,
                                                 float force) {
    // Contacts go on during the delay; this keeps them from scheduling the break again.
    if (isStartDestroyFromCollision)
        return;
    isStartDestroyFromCollision = true;
    if (timeWaitDestroy == 0) {
        createOskoloks();
        return;
    }
    // During the delay the object shows its crack, unless it was cracked before. isDestroyStart is
    // still false, so fire or a blow can break it sooner.
    setCrackFromCollision(collision, force);
    invoke("createOskoloks", timeWaitDestroy);
}

void ClassDestroyObjects::createOskoloks() {
    // A break from a collision or a partner has not set this yet. It must be true before the
    // partner is told, or two objects naming each other would call back and forth without end.
    isDestroyStart = true;
    // A delayed collision break and the middle of a blow can both arrive here; only the first
    // places shards.
    if (isShardsPlaced)
        return;
    isShardsPlaced = true;
    if (!oskolki.empty()) {
        if (const engine::GameObject* tmpl = world().resources().prefab(oskolki)) {
            const engine::Transform& t = transform();
            engine::Vec3 p = t.position();
            engine::GameObject* shards =
                world().instantiate(*tmpl, {p.x, p.y, 0}, t.rotation(), nullptr);
            // The shards take over rotation and scale as well as position, so they match a resized
            // object.
            shards->transform().setLocalScale(t.localScale());
        } else {
            engine::log::warn("ClassDestroyObjects: no shards at " + oskolki);
        }
    }
    if (engine::GameObject* other = destroyWithObject.get())
        if (auto* partner = other->getComponent<ClassDestroyObjects>())
            partner->destoyFromOtherObject();
    isLive = false;
}

void ClassDestroyObjects::destoyFromOtherObject() {
    // Also ends the chain when the partner's own link leads back to an object already breaking.
    if (isDestroyStart)
        return;
    if (isDestroyWithObjectWithOskolok)
        createOskoloks();
    else
        gameObject().setActive(false);
}

float ClassDestroyObjects::getForceCollideObject(const engine::Collision2D& collision) {
    // The speed is squared, so an impact twice as fast counts four times as much against the
    // thresholds; mass takes no part in this formula.
    return kStrengthFactor * collision.relativeSpeedSquared();
}

void ClassDestroyObjects::registerType(engine::Registry& registry) {
    // createOskoloks and waitAfterCrack are invoked by name and OnMiddleAnimation is sent by name,
    // so these strings must stay the same as in those calls.
    registry.add<ClassDestroyObjects>("ClassDestroyObjects")
        .base<ClassDynamicObjects>()
        .field("oskolki", &ClassDestroyObjects::oskolki)
        .field("picCrak", &ClassDestroyObjects::picCrak)
        .field("blow", &ClassDestroyObjects::blow)
        .field("soundCrack", &ClassDestroyObjects::soundCrack)
        .field("destroyWithObject", &ClassDestroyObjects::destroyWithObject)
        .field("kRadiusBlow", &ClassDestroyObjects::kRadiusBlow)
        .field("isAllowDestroyFromFire", &ClassDestroyObjects::isAllowDestroyFromFire)
        .field("isAllowDestroyFromBlow", &ClassDestroyObjects::isAllowDestroyFromBlow)
        .field("isDestroyWithObjectWithOskolok",
               &ClassDestroyObjects::isDestroyWithObjectWithOskolok)
        .field("isAllowDestroyFromCollision", &ClassDestroyObjects::isAllowDestroyFromCollision)
        .field("isDestroyStart", &ClassDestroyObjects::isDestroyStart)
        .field("isCrakStart", &ClassDestroyObjects::isCrakStart)
        .method("OnMiddleAnimation", &ClassDestroyObjects::OnMiddleAnimation)
        .method("createOskoloks", &ClassDestroyObjects::createOskoloks)
        .method("destoyFromOtherObject", &ClassDestroyObjects::destoyFromOtherObject)
        .method("waitAfterCrack", &ClassDestroyObjects::waitAfterCrack);
}
