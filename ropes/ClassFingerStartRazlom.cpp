/*
 * Hides its object at start and publishes itself through a static reference, by which callers
 * switch it on and off as an icon is selected or released. Both start calls, the icon's and the
 * nozh one, destroy the object, and onDestroy then empties the reference.
 */
#include "ropes/ClassFingerStartRazlom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

engine::Ref<ClassFingerStartRazlom> ClassFingerStartRazlom::FingerStartRazlom;

void ClassFingerStartRazlom::start() {
    // Deactivating the object does not end this call, so the reference is still set and the hidden
    // hint can be shown later.
    gameObject().setActive(false);
    FingerStartRazlom = this;
}

void ClassFingerStartRazlom::onDestroy() {
    // Leaves the static alone when it already points to another instance.
    if (FingerStartRazlom.get() == this)
        FingerStartRazlom.reset();
}

void ClassFingerStartRazlom::iconSelected() {
    gameObject().setActive(true);
}

void ClassFingerStartRazlom::iconUnselected() {
    gameObject().setActive(false);
}

void ClassFingerStartRazlom::iconStart() {
    world().destroy(&gameObject());
}

void ClassFingerStartRazlom::nozhStart() {
    world().destroy(&gameObject());
}

void ClassFingerStartRazlom::registerType(engine::Registry& registry) {
    registry.add<ClassFingerStartRazlom>("ClassFingerStartRazlom")
        .method("iconSelected", &ClassFingerStartRazlom::iconSelected)
        .method("iconUnselected", &ClassFingerStartRazlom::iconUnselected)
        .method("iconStart", &ClassFingerStartRazlom::iconStart)
        .method("nozhStart", &ClassFingerStartRazlom::nozhStart);
}
