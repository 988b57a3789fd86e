#pragma once
// The UI canvases: lays out every element (placing each canvas on the main camera), delivers
// the pointer to buttons and handlers in the pointer phase, and draws the canvases over the
// world in increasing sortingOrder, each in hierarchy order (later siblings on top).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/View.h"

namespace engine {

class Canvas;
class GameObject;
class RenderDevice;
class TextPainter;
class UIGraphic;
class World;

class UiSystem : public System, public OverlayPainter {
public:
    UiSystem();
    ~UiSystem() override;

    // Texts need the renderer's device; without one they are laid out but not drawn.
    void attachDevice(std::shared_ptr<RenderDevice> device);

    void pointerEvents(World& world) override;
    void lateUpdate(World& world) override { layout(world); }
    void sceneLoaded(World& world) override { layout(world); }
    void paintOverlay(World& world, DrawContext& context) override;

    // Places canvases and writes every element's local position from its rectangle.
    void layout(World& world);
    // The canvases that are not inside another, in drawing order.
    std::vector<Canvas*> canvases(World& world) const;
    // The topmost raycast target under a screen point, or nullptr.
    UIGraphic* raycast(World& world, Vec2 screen) const;
    // The object whose pointer handlers hear a press at this point, or nullptr.
    GameObject* handlerAt(World& world, Vec2 screen) const;
    // The view the canvases are placed in (the main camera's, or 100 pixels per unit).
    static View uiView(const World& world);

    // The current press began over a UI element (games may ignore it for world input).
    bool pressStartedOnUi() const { return pressOnUi_; }
    // How many canvas trees the last layout pass walked (the others were unchanged).
    int treesLaidOut() const { return treesLaidOut_; }

private:
    // Fills `out` with canvases(world).
    void collectCanvases(World& world, std::vector<Canvas*>& out) const;
    // canvases(world), kept while the world's layout stamp (which activation, hierarchy and
    // component changes touch), the set of canvases and their sorting orders stay the same.
    const std::vector<Canvas*>& orderedCanvases(World& world) const;
    void press(World& world, Vec2 screen);
    void release(World& world, Vec2 screen);

    Ref<GameObject> pressTarget_;
    bool pressOnUi_ = false;
    mutable std::vector<Canvas*> order_;
    mutable std::vector<int> orderSorting_; // each canvas's sortingOrder when ordered
    mutable uint64_t orderStamp_ = 0;
    mutable size_t orderSetSize_ = 0;
    mutable bool orderKnown_ = false;
    int treesLaidOut_ = 0;
    std::unique_ptr<TextPainter> text_;
};

// Adds the UI system to a world unless it has one.
UiSystem& installUiSystem(World& world);

} // namespace engine
