/*
 * Runs a short-lived blow whose effects depend on its age in physics steps. fixedUpdate advances
 * the count, and the trigger callback compares it with the step constants to unglue or push.
 * Separately, the animation or the timers set in start call onMiddle, which tells the maker to
 * shatter, and onEnd, which removes the blow.
 */
#include "objects/ClassBlow.h"

#include "core/LevelState.h"
#include "core/bodies/ClassStaticObjects.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "objects/LevelBodyOf.h"

void ClassBlow::start() {
    cC = gameObject().getComponent<engine::CircleCollider2D>();
    // kRadius is a multiplier, not a size: a radius of 0.5 with kRadius 3 becomes 1.5. The maker
    // must have set it before start runs.
    if (engine::CircleCollider2D* c = cC.get())
        c->setRadius(c->radius() * kRadius);
    if (LevelState* level = LevelState::running())
        level->resetTimeWaitLose();
    if (!gameObject().getComponent<engine::Animator>()) {
        // Its animation calls onMiddle and onEnd; without one the object that made the blow
        // would wait to shatter for ever.
        engine::log::warn("ClassBlow on '" + gameObject().name() +
                          "': no animation; its middle and end come on a timer");
        // Without a clip the middle comes after 0.25 seconds and the end after 0.5, keeping their
        // order.
        invoke("onMiddle", kMiddleWithoutAnimation);
        invoke("onEnd", 2 * kMiddleWithoutAnimation);
    }
}

void ClassBlow::fixedUpdate() {
    ++timeLiveTrigger;
}

void ClassBlow::onTriggerStay(engine::Collider2D& other) {
    inTrigger(other);
}

void ClassBlow::inTrigger(engine::Collider2D& other) {
    ClassStaticObjects* target = levelBodyOf(other);
    if (!target || &target->gameObject() == parentObj.get())
        return;
    // The joint goes one step before the first push, so that it no longer holds the body back.
    if (timeLiveTrigger == kStepUnglue)
        if (auto* joint = target->gameObject().getComponent<engine::FixedJoint2D>())
            world().destroy(joint);
    // A body covered throughout gets onBlow on three steps, so its receiver must cope with
    // repeated calls.
    if (timeLiveTrigger >= kFirstPushStep && timeLiveTrigger <= kLastPushStep) {
        engine::Vec3 p = transform().position();
        target->onBlow({p.x, p.y}, kForce, nullptr);
    }
}

void ClassBlow::onMiddle() {
    if (engine::GameObject* parent = parentObj.get()) {
        isMiddle = true;
        // Sent by name; a maker must register a method under exactly this name to shatter. If the
        // maker is already gone, isMiddle stays false.
        parent->sendMessage("OnMiddleAnimation");
    }
}

void ClassBlow::onEnd() {
    world().destroy(&gameObject());
}

void ClassBlow::registerType(engine::Registry& registry) {
    registry.add<ClassBlow>("ClassBlow")
        .field("parentObj", &ClassBlow::parentObj)
        .field("kForce", &ClassBlow::kForce)
        .field("kRadius", &ClassBlow::kRadius)
        .method("onMiddle", &ClassBlow::onMiddle)
        .method("onEnd", &ClassBlow::onEnd);
}
