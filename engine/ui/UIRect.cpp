/*
 * Works out UI rectangles from anchors, pivot and sizeDelta, and writes the matching local
 * positions into Transforms. A query climbs from rect() to parentArea() and the parent's rect()
 * until it meets a canvas or an object without a rectangle; layoutIn() and rectIn() take the
 * parent's rectangle instead and avoid the climb. Layout also runs backwards: a Transform moved
 * since the last pass changes anchoredPosition.
 */
#include "engine/ui/UIRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

void UIRect::registerType(Registry& registry) {
    registry.add<UIRect>("UIRect")
        .property("anchorMin", &UIRect::anchorMin, &UIRect::setAnchorMin)
        .property("anchorMax", &UIRect::anchorMax, &UIRect::setAnchorMax)
        .property("pivot", &UIRect::pivot, &UIRect::setPivot)
        .property("anchoredPosition", &UIRect::anchoredPosition, &UIRect::setAnchoredPosition)
        .property("sizeDelta", &UIRect::sizeDelta, &UIRect::setSizeDelta);
}

// An equal value leaves the layout stamp alone, so canvases need no new layout. A rect without an
// owner has no world to notify.
void UIRect::set(Vec2& field, Vec2 v) {
    if (field == v)
        return;
    field = v;
    if (hasOwner())
        world().touchLayout();
}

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
    // A parent with neither component counts as a point at its own origin, so anchors add nothing
    // and size() equals sizeDelta.
    return {};
}

Vec2 UIRect::size() const {
    UiRectArea parent = parentArea(transform());
    return {parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

UiRectArea UIRect::rect() const {
    if (const Canvas* canvas = gameObject().getComponent<Canvas>()) {
        Vec2 s = canvas->size(); // a canvas's own rectangle is the canvas
        return {-0.5f * s.x, -0.5f * s.y, s.x, s.y};
    }
    return rectIn(parentArea(transform()));
}

UiRectArea UIRect::rectIn(const UiRectArea& parent) const {
    Vec2 s{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
           parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// Solves size() for sizeDelta: 800 wanted in a 1000-wide parent with anchors 0 to 1 stores -200.
// The size then follows later changes of the parent.
void UIRect::setSize(Vec2 wanted) {
    UiRectArea parent = parentArea(transform());
    set(sizeDelta_, {wanted.x - parent.width * (anchorMax_.x - anchorMin_.x),
                     wanted.y - parent.height * (anchorMax_.y - anchorMin_.y)});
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
    t.watchForLayout();
    Vec3 current = t.localPosition();
    // Nothing moved and nothing it depends on changed: the position written would be the same.
    if (placed_ && current.xy() == lastWritten_ &&
        last_ == LayoutInputs{parent, anchorMin_, anchorMax_, pivot_, anchoredPosition_})
        return;
    // Takes a move made on the Transform into the offset: written at 100 and found at 130, an
    // offset of 20 becomes 50, so the element stays at 130. Before the first layout there is
    // nothing to compare with, and the Transform's x and y are replaced.
    if (placed_ && (current.x != lastWritten_.x || current.y != lastWritten_.y))
        anchoredPosition_ += current.xy() - lastWritten_;
    // The point between the anchors at the pivot's fraction: xMin -960, width 1920, anchors 0 to 1
    // and pivot 0.25 give -480.
    Vec2 reference{parent.xMin + parent.width * lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
                   parent.yMin + parent.height * lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    Vec2 p = reference + anchoredPosition_;
    if (!placed_ || p.x != current.x || p.y != current.y)
        t.setLocalPosition({p.x, p.y, current.z});
    lastWritten_ = p;
    placed_ = true;
    // sizeDelta is left out because the position does not depend on it. The anchored position is
    // stored after the move above was added, so the next unchanged pass returns early.
    last_ = {parent, anchorMin_, anchorMax_, pivot_, anchoredPosition_};
}

} // namespace engine
