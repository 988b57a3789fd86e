#pragma once
// The rectangle of a UI element in canvas units, relative to its parent's rectangle: anchors
// (0..1 of the parent), pivot (0..1 of itself), the pivot's offset from the anchors' reference
// point, and the size beyond the anchors' span. The UI system writes the resulting local
// position into the Transform; moving the Transform (a tween) moves anchoredPosition with it.
// The fields are set through setters, which touch the world's layout stamp, so the layout pass
// can skip a canvas in which nothing changed.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct UiRectArea {
    float xMin = 0, yMin = 0, width = 0, height = 0;
    float xMax() const { return xMin + width; }
    float yMax() const { return yMin + height; }
    Vec2 center() const { return {xMin + width * 0.5f, yMin + height * 0.5f}; }
    bool contains(Vec2 p) const {
        return p.x >= xMin && p.x <= xMax() && p.y >= yMin && p.y <= yMax();
    }
    bool operator==(const UiRectArea&) const = default;
};

class Registry;

class UIRect : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; } // with equal anchors: the size
    void setAnchorMin(Vec2 v) { set(anchorMin_, v); }
    void setAnchorMax(Vec2 v) { set(anchorMax_, v); }
    void setPivot(Vec2 v) { set(pivot_, v); }
    void setAnchoredPosition(Vec2 v) { set(anchoredPosition_, v); }
    void setSizeDelta(Vec2 v) { set(sizeDelta_, v); }

    static void registerType(Registry& registry);

    // Size in canvas units (the parent's size times the anchors' span, plus sizeDelta).
    Vec2 size() const;
    // The rectangle in the element's own local space (its pivot at the origin).
    UiRectArea rect() const;
    // Sets sizeDelta so that size() becomes `size`.
    void setSize(Vec2 size);
    // The world-space point is inside the rectangle (through the element's transform).
    bool containsWorldPoint(Vec2 world) const;

    // The parent's rectangle in the parent's local space (a canvas, another rect, or a point).
    static UiRectArea parentArea(const Transform& child);
    // Writes the local position from the anchors; picks up a move of the Transform first.
    void applyLayout();
    // The same with the parent's rectangle known (the layout pass hands it down the tree).
    void applyLayout(const UiRectArea& parent);
    // applyLayout(parent) for the layout pass, which has already seen that the object holds no
    // canvas. Returns at once when the parent rectangle, the anchors, the pivot and the anchored
    // position are the ones of the last layout and the Transform stayed where it was put.
    void layoutIn(const UiRectArea& parent);
    // rect() for a known parent rectangle.
    UiRectArea rectIn(const UiRectArea& parent) const;

private:
    // Writes a field; a change touches the layout stamp.
    void set(Vec2& field, Vec2 v);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    Vec2 lastWritten_;
    bool placed_ = false;
    // What a layout is worked out from; the last layout's, to skip one that would change nothing.
    struct LayoutInputs {
        UiRectArea parent;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition;
        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs last_;
};

} // namespace engine
