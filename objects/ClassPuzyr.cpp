/*
 * Carries a bubble from a tap or a touch of spikes to its removal. start closes the burst area and
 * prepares the rays; onPointerDown and onCollisionEnter both lead to startBoom, which sets isBoom
 * for good. From then on onTriggerEnter pushes the bodies that enter the burst area, while
 * fixedUpdate counts the steps left.
 */
#include "objects/ClassPuzyr.h"

#include "core/ClassSound.h"
#include "core/LevelState.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "objects/ClassBoom.h"
#include "objects/LevelBodyOf.h"

namespace {

// Moving platforms ride through a burst untouched. They are told by their registered class
// name, so this folder does not depend on the gadgets built on it.
bool isMovePlatform(const engine::GameObject& object) {
    // Walks the whole base chain, so a class registered with ClassMovePlatform as a base counts
    // too. The match is by text: renaming that registration would let bursts push the platforms.
    for (const auto& c : object.components())
        for (const engine::ClassInfo* info = c->classInfo(); info; info = info->base)
            if (info->name == "ClassMovePlatform")
                return true;
    return false;
}

} // namespace

void ClassPuzyr::start() {
    ClassDynamicObjects::start();
    if (engine::CircleCollider2D* t = boomTrigger.get())
        t->setEnabled(false);
    const engine::GameObject* tmpl = blow.empty() ? nullptr : world().resources().prefab(blow);
    // Without a template the bubble still bursts, pushes and sounds; only the rays are left out.
    if (!tmpl) {
        engine::log::warn("ClassPuzyr: no ray burst at '" + blow + "' for " + textForm());
        return;
    }
    // The rays become a sibling of the bubble, not a child, so they are not removed along with it.
    engine::Transform* parent = transform().parent();
    engine::GameObject* copy = world().instantiate(*tmpl, parent ? &parent->gameObject() : nullptr);
    objBoom = copy->getComponent<ClassBoom>();
    if (ClassBoom* b = objBoom.get())
        b->createParts(kRays);
}

void ClassPuzyr::fixedUpdate() {
    ClassBaseGameObject::fixedUpdate();
    if (isPause || !isBoom)
        return;
    // Steps 1 to 3 after the burst pass and the 4th ends the bubble; paused steps are not counted.
    if (++timeBoom > kStepsAfterBurst)
        isLive = false;
}

bool ClassPuzyr::onPointerDown() {
    engine::CircleCollider2D* area = mouseReactTrigger.get();
    // A tap counts only while the tap area is enabled; startBoom disables it.
    if (!area || !area->enabled() || isBoom)
        return false;
    startBoom();
    return true;
}

void ClassPuzyr::onCollisionEnter(const engine::Collision2D& collision) {
    if (!isBoom && collision.otherObject && collision.otherObject->compareTag(TAG_SHIP))
        startBoom();
}

void ClassPuzyr::startBoom() {
    if (LevelState::IsGamePlayPause || isBoom)
        return;
    // Woken before the burst area opens, so the coming physics steps treat the bubble as an active
    // body.
    if (engine::Rigidbody2D* b = body.get())
        b->wakeUp();
    if (engine::CircleCollider2D* t = boomTrigger.get())
        t->setEnabled(true);
    if (engine::CircleCollider2D* m = mouseReactTrigger.get())
        m->setEnabled(false);
    isBoom = true;
    if (ClassBoom* b = objBoom.get())
        b->startBoom(&gameObject(), transform().position());
    if (!boom.empty())
        ClassSound::Play(boom, 1);
}

void ClassPuzyr::onTriggerEnter(engine::Collider2D& other) {
    if (!isBoom)
        return;
    ClassStaticObjects* target = levelBodyOf(other);
    // Skips the bubble's own colliders, level bodies without a physics body, and moving platforms.
    if (!target || target == this || !target->body || isMovePlatform(target->gameObject()))
        return;
    // The push is given the bubble's centre in the plane as its origin.
    engine::Vec3 p = transform().position();
    target->onBlow({p.x, p.y}, impulsBoom, this);
}

void ClassPuzyr::registerType(engine::Registry& registry) {
    registry.add<ClassPuzyr>("ClassPuzyr")
        .base<ClassDynamicObjects>()
        .field("boomTrigger", &ClassPuzyr::boomTrigger)
        .field("mouseReactTrigger", &ClassPuzyr::mouseReactTrigger)
        .field("impulsBoom", &ClassPuzyr::impulsBoom)
        .field("boom", &ClassPuzyr::boom)
        .field("blow", &ClassPuzyr::blow)
        .method("startBoom", &ClassPuzyr::startBoom);
}
