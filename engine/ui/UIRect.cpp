#include "engine/ui/UIRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

UiRectArea UIRect::parentArea(const Transform& child) {
    const Transform* parent = child.parent();
    if (!parent)
        return {};
    const GameObject& p = parent->gameObject();
    if (const Canvas* canvas = p.getComponent<Canvas>()) {
        Vec2 s = canvas->size();
        return {-0.5f * s.x, -0.5f * s.y, s.x, s.y};
    }
    if (const UIRect* r = p.getComponent<UIRect>())
        return r->rect();
    return {};
}

Vec2 UIRect::size() const {
    UiRectArea parent = parentArea(transform());
    return {parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

UiRectArea UIRect::rect() const {
    if (const Canvas* canvas = gameObject().getComponent<Canvas>()) {
        Vec2 s = canvas->size(); // a canvas's own rectangle is the canvas
        return {-0.5f * s.x, -0.5f * s.y, s.x, s.y};
    }
    return rectIn(parentArea(transform()));
}

UiRectArea UIRect::rectIn(const UiRectArea& parent) const {
    Vec2 s{parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
           parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void UIRect::setSize(Vec2 wanted) {
    UiRectArea parent = parentArea(transform());
    sizeDelta = {wanted.x - parent.width * (anchorMax.x - anchorMin.x),
                 wanted.y - parent.height * (anchorMax.y - anchorMin.y)};
}

bool UIRect::containsWorldPoint(Vec2 world) const {
    return rect().contains(transform().inverseTransformPoint(world));
}

void UIRect::applyLayout() {
    if (gameObject().getComponent<Canvas>())
        return; // the canvas places itself
    applyLayout(parentArea(transform()));
}

void UIRect::applyLayout(const UiRectArea& parent) {
    if (gameObject().getComponent<Canvas>())
        return;
    layoutIn(parent);
}

void UIRect::layoutIn(const UiRectArea& parent) {
    Transform& t = transform();
    Vec3 current = t.localPosition();
    // Nothing moved and nothing it depends on changed: the position written would be the same.
    if (placed_ && current.xy() == lastWritten_ &&
        last_ == LayoutInputs{parent, anchorMin, anchorMax, pivot, anchoredPosition})
        return;
    if (placed_ && (current.x != lastWritten_.x || current.y != lastWritten_.y))
        anchoredPosition += current.xy() - lastWritten_;
    Vec2 reference{parent.xMin + parent.width * lerp(anchorMin.x, anchorMax.x, pivot.x),
                   parent.yMin + parent.height * lerp(anchorMin.y, anchorMax.y, pivot.y)};
    Vec2 p = reference + anchoredPosition;
    if (!placed_ || p.x != current.x || p.y != current.y)
        t.setLocalPosition({p.x, p.y, current.z});
    lastWritten_ = p;
    placed_ = true;
    last_ = {parent, anchorMin, anchorMax, pivot, anchoredPosition};
}

} // namespace engine
