/*
 * Shows, hides and reads the two pictures of the fade screen, skipping a picture whose reference
 * is empty. A fade starts with startAction(), is driven by setAlpha() and ends with endAction().
 * showClock() makes the black opaque but does not activate it, so startAction() or
 * startPicBlackActive() has to come first.
 */
#include "menus/ClassFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/UIGraphic.h"

namespace {

void setShown(const engine::Ref<engine::GameObject>& picture, bool shown) {
    if (engine::GameObject* o = picture.get())
        o->setActive(shown);
}

} // namespace

void ClassFade::awake() {
    world().dontDestroyOnLoad(&gameObject());
    setShown(picBlack, false);
    setShown(picClock, false);
}

void ClassFade::setAlpha(float aAlpha) {
    if (engine::GameObject* o = picBlack.get())
        if (auto* picture = o->getComponent<engine::UIGraphic>())
            picture->setAlpha(aAlpha);
}

float ClassFade::alpha() const {
    if (engine::GameObject* o = picBlack.get())
        if (auto* picture = o->getComponent<engine::UIGraphic>())
            return picture->getAlpha();
    // With no black picture, or no UIGraphic on it, the fade reads as fully clear.
    return 0;
}

void ClassFade::startAction() {
    setShown(picBlack, true);
    setAlpha(0);
}

void ClassFade::startPicBlackActive() {
    setShown(picBlack, true);
}

void ClassFade::endAction() {
    setShown(picBlack, false);
    setShown(picClock, false);
}

void ClassFade::showClock() {
    setAlpha(1);
    setShown(picClock, true);
}

void ClassFade::hideClock() {
    setShown(picClock, false);
}

void ClassFade::registerType(engine::Registry& registry) {
    registry.add<ClassFade>("ClassFade")
        .field("picClock", &ClassFade::picClock)
        .field("picBlack", &ClassFade::picBlack);
}
