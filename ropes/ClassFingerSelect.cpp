/*
 * Publishes the running instance through a static reference, filled in start and emptied in
 * onDestroy, so that other code can reach it and report what happens to the icon. Two of the icon
 * methods switch the whole object off and on; the third destroys it.
 */
#include "ropes/ClassFingerSelect.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

engine::Ref<ClassFingerSelect> ClassFingerSelect::FingerSelect;

void ClassFingerSelect::start() {
    FingerSelect = this;
}

void ClassFingerSelect::onDestroy() {
    // A newer instance may already have taken the static, and the end of the older one must not
    // empty it.
    if (FingerSelect.get() == this)
        FingerSelect.reset();
}

void ClassFingerSelect::iconSelected() {
    engine::log::info("ClassFingerSelect iconSelected");
    gameObject().setActive(false);
}

void ClassFingerSelect::iconUnselected() {
    engine::log::info("ClassFingerSelect iconUnselected");
    gameObject().setActive(true);
}

void ClassFingerSelect::iconStart() {
    engine::log::info("ClassFingerSelect iconStart");
    world().destroy(&gameObject());
}

void ClassFingerSelect::registerType(engine::Registry& registry) {
    registry.add<ClassFingerSelect>("ClassFingerSelect")
        .method("iconSelected", &ClassFingerSelect::iconSelected)
        .method("iconUnselected", &ClassFingerSelect::iconUnselected)
        .method("iconStart", &ClassFingerSelect::iconStart);
}
