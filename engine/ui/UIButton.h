#pragma once
// A UI button: press, release and click events for C++ listeners, click bindings to named
// methods of scene objects (called like sendMessage), and a tint of its picture while pressed
// or not interactable. A click is a press and a release over the same interactable button;
// a release elsewhere is a release without a click. A button that is not interactable (or
// under a canvas group that is not) hears nothing.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIPointerHandler.h"

namespace engine {

class GameObject;
class Registry;
class UIImage;

class UIButton : public Component, public UIPointerHandler {
public:
    bool isEnabled() const override { return enabled; }

    bool enabled = true;
    bool interactable = true;
    Ref<UIImage> targetGraphic; // empty: the picture on the button's own object
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Click bindings: clickMethods[i] is sent to clickTargets[i] (every component there that
    // has a method of that name); an empty target means the button's own object.
    std::vector<Ref<GameObject>> clickTargets;
    std::vector<std::string> clickMethods;

    UIEvent onPress;
    UIEvent onRelease;
    UIEvent onClick;

    void setInteractable(bool value) { interactable = value; }
    // Interactable, enabled, active, and not under a canvas group that forbids it.
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    void addClickBinding(GameObject* target, std::string method);

    // Pushes the state tint into the target picture.
    void refreshTint();

    void onUIPointerDown() override;
    void onUIPointerUp() override;
    void onUIPointerClick() override;
    void onDisable() override;

    static void registerType(Registry& registry);

private:
    UIImage* target() const;
    bool pressed_ = false;
    bool accepted_ = false; // the current press started on this button while interactable
};

} // namespace engine
