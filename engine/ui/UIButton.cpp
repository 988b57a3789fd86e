/*
 * Turns pointer calls into press, release and click events and picks the tint that shows the
 * state. The down call decides whether the press counts and records it in accepted_; up and click
 * act only on that record, so they have to arrive in the order down, up, click. Click listeners
 * run first, then the bindings by name.
 */
#include "engine/ui/UIButton.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"

namespace engine {

bool UIButton::isInteractable() const {
    if (!enabled || !interactable || !gameObject().activeInHierarchy())
        return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject().getComponent<CanvasGroup>();
        if (!g)
            continue;
        // A group's own flag is read before ignoreParentGroups ends the walk, so such a group can
        // still block the button but the ones above it cannot.
        if (!g->interactable)
            return false;
        if (g->ignoreParentGroups)
            break;
    }
    return true;
}

UIImage* UIButton::target() const {
    if (UIImage* t = targetGraphic.get())
        return t;
    return gameObject().getComponent<UIImage>();
}

void UIButton::refreshTint() {
    // The disabled colour wins over the pressed one when a button is switched off while held.
    if (UIImage* img = target())
        img->stateTint = !isInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void UIButton::addClickBinding(GameObject* target, std::string method) {
    // Methods and targets are paired by index, so both lists must be equally long before the call.
    clickTargets.push_back(target);
    clickMethods.push_back(std::move(method));
}

void UIButton::onUIPointerDown() {
    accepted_ = isInteractable();
    if (!accepted_)
        return;
    pressed_ = true;
    refreshTint();
    onPress.invoke();
}

void UIButton::onUIPointerUp() {
    if (!accepted_)
        return;
    // accepted_ stays set for the click that may follow; without one, the next press overwrites
    // it.
    pressed_ = false;
    refreshTint();
    onRelease.invoke();
}

void UIButton::onUIPointerClick() {
    // Interactability is asked again because it may have changed since the press, for example in a
    // release listener. The press is used up before any listener runs.
    bool click = accepted_ && isInteractable();
    accepted_ = false;
    if (!click)
        return;
    onClick.invoke();
    // Bindings by name. Methods beyond the list of targets go to the button's own object; a
    // target that no longer exists is skipped.
    for (size_t i = 0; i < clickMethods.size(); ++i) {
        GameObject* target = i < clickTargets.size() ? clickTargets[i].get() : &gameObject();
        if (target && target->sendMessage(clickMethods[i]) == 0)
            log::warn("button '" + gameObject().name() + "': no method '" + clickMethods[i] +
                      "' on '" + target->name() + "'");
    }
}

void UIButton::onDisable() {
    // Forgets a press in progress, so a release or click arriving later invokes nothing.
    pressed_ = false;
    accepted_ = false;
}

void UIButton::registerType(Registry& registry) {
    registry.add<UIButton>("UIButton")
        .field("enabled", &UIButton::enabled)
        .field("interactable", &UIButton::interactable)
        .field("targetGraphic", &UIButton::targetGraphic)
        .field("normalColor", &UIButton::normalColor)
        .field("pressedColor", &UIButton::pressedColor)
        .field("disabledColor", &UIButton::disabledColor)
        .field("clickTargets", &UIButton::clickTargets)
        .field("clickMethods", &UIButton::clickMethods)
        .method("setInteractable", &UIButton::setInteractable);
}

} // namespace engine
