#pragma once
// Components (a button, or a game behaviour next to it) that hear the pointer on a UI element.
// The UI system finds the topmost raycast target under the pointer and delivers to every
// handler on the nearest object, from it up to its canvas, that has one: down when pressed,
// up when released (wherever the pointer is then), click after up when released over the same
// object. Delivered whether or not a button there is interactable; buttons check that.

namespace engine {

class UIPointerHandler {
public:
    virtual ~UIPointerHandler() = default;
    virtual void onUIPointerDown() {}
    virtual void onUIPointerUp() {}
    virtual void onUIPointerClick() {}
};

} // namespace engine
