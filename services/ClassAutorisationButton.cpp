/*
 * Polls the sign-in state on each update and copies it to the UIButton on the same object; without
 * a UIButton it does nothing more.
 */
#include "services/ClassAutorisationButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UIButton.h"
#include "services/ClassGameService.h"

void ClassAutorisationButton::update() {
    ClassBaseButton::update();
    auto* button = gameObject().getComponent<engine::UIButton>();
    if (!button)
        return;
    bool signedIn = ClassGameService::isSignedIn();
    // Comparing first means setInteractable() is called only when the state really changes.
    if (button->isInteractable() != signedIn)
        button->setInteractable(signedIn);
}

void ClassAutorisationButton::registerType(engine::Registry& registry) {
    registry.add<ClassAutorisationButton>("ClassAutorisationButton").base<ClassBaseButton>();
}
