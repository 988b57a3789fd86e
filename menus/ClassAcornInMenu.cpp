/*
 * Captures the built local place in start() and leaves the rest to a routine that counts physics
 * steps and then hands the body to the physics.
 */
#include "menus/ClassAcornInMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Rigidbody2D.h"

void ClassAcornInMenu::start() {
    ClassDynamicObjects::start();
    startPos = transform().localPosition().xy();
    startRoutine(dropLater());
}

engine::Routine ClassAcornInMenu::dropLater() {
    for (int i = 0; i < kDropSteps; ++i)
        co_await engine::nextFixedStep();
    // The place is restored first and copied to the body in world coordinates, so the fall begins
    // exactly there once the body turns dynamic.
    transform().setLocalPosition({startPos.x, startPos.y, 0});
    if (engine::Rigidbody2D* b = body.get()) {
        b->setPosition(transform().position().xy());
        b->setBodyType(engine::RigidbodyType2D::Dynamic);
        b->wakeUp();
    }
    dropped_ = true;
}

bool ClassAcornInMenu::testOutScreen() {
    return false;
}

void ClassAcornInMenu::registerType(engine::Registry& registry) {
    registry.add<ClassAcornInMenu>("ClassAcornInMenu").base<ClassDynamicObjects>();
}
