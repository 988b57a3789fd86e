/*
 * A press activates the panel held in slider and starts its animation; with no panel set, only the
 * base click happens.
 */
#include "services/ClassButTK.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "services/ClassPlayFreeInLevel.h"

void ClassButTK::onClick() {
    ClassBaseButton::onClick();
    OnClickTK();
}

void ClassButTK::OnClickTK() {
    ClassPlayFreeInLevel* panel = slider.get();
    if (!panel)
        return;
    // The object is activated first, so the animation starts on an active panel.
    panel->gameObject().setActive(true);
    panel->startAnimFree(false);
}

void ClassButTK::registerType(engine::Registry& registry) {
    registry.add<ClassButTK>("ClassButTK")
        .base<ClassBaseButton>()
        .field("slider", &ClassButTK::slider)
        .method("OnClickTK", &ClassButTK::OnClickTK);
}
