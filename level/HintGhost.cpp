/*
 * Draws the hint's demonstration as three objects under one root: a veil, a drag trail and a
 * finger. build() must come first, since it fills the references that show() moves and switches
 * each frame; until then show() does nothing. The trail is the only state carried between frames,
 * growing while the pointer is held and emptied on a new press or after release.
 */
#include "level/HintGhost.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr const char* kLayer = "Foreground";
constexpr int kOrder = 900;                              // over every level object
constexpr engine::Color kVeil{0.12f, 0.2f, 0.4f, 0.32f}; // dims the copy: it is only shown
constexpr engine::Color kFinger{1, 1, 1, 0.8f};
constexpr engine::Color kTrail{1, 1, 1, 0.55f};
constexpr float kTrailWidth = 0.09f;
// The finger picture's tip, from its bottom-left corner (0..1): the tip is on the pointer.
constexpr engine::Vec2 kFingerTip{0.44f, 0.95f};
constexpr float kScale = 1.4f;
constexpr float kPressedScale = 1.25f;
constexpr engine::Vec2 kLifted{0.12f, -0.18f}; // a lifted finger hovers beside the point
} // namespace

void HintGhost::build(engine::World& world) {
    engine::GameObject* root = world.createObject("hintGhost");
    root_ = root;
    engine::Camera* camera = world.mainCamera();
    engine::GameObject* veil = world.createObject("veil", root);
    auto* v = veil->addComponent<engine::SpriteRenderer>();
    v->setSprite("Sprites/UI/hintVeil");
    v->color = kVeil;
    v->sortingLayer = kLayer;
    v->sortingOrder = kOrder;
    if (camera) {
        const engine::Vec2 c = camera->center();
        veil->transform().setPosition({c.x, c.y, 0});
        // One unit larger than the view each way: a half width of 5 gives 11 against the view's
        // 10. Size and place are set once, so a later camera change is not followed.
        v->size = {camera->halfWidth() * 2 + 1, camera->orthographicSize * 2 + 1};
    }

    engine::GameObject* trail = world.createObject("trail", root);
    auto* t = trail->addComponent<engine::LineRenderer>();
    t->setWidth(kTrailWidth, kTrailWidth);
    t->setColors(kTrail, kTrail);
    t->numCapVertices = 4;
    t->sortingLayer = kLayer;
    // The orders 900, 901 and 902 put the trail over the veil and the finger over both.
    t->sortingOrder = kOrder + 1;
    trail_ = t;

    engine::GameObject* finger = world.createObject("finger", root);
    auto* f = finger->addComponent<engine::SpriteRenderer>();
    f->setSprite("Sprites/Objects/finger");
    f->pivot = kFingerTip;
    f->color = kFinger;
    f->sortingLayer = kLayer;
    f->sortingOrder = kOrder + 2;
    f->enabled = false; // until the first press
    finger_ = f;
}

void HintGhost::show(engine::Vec2 at, bool held, bool pressed) {
    engine::SpriteRenderer* f = finger_.get();
    engine::LineRenderer* t = trail_.get();
    if (!f || !t)
        return;
    f->enabled = true;
    // Lifted at (2, 3), the tip is drawn at (2.12, 2.82).
    const engine::Vec2 tip = held ? at : at + kLifted;
    const float s = held ? kPressedScale : kScale;
    f->gameObject().transform().setPosition({tip.x, tip.y, 0});
    f->gameObject().transform().setLocalScale({s, s, 1});
    // Must run before the append below, so that a new drag starts at its own press point instead
    // of being joined to the previous path.
    if (pressed)
        t->points.clear();
    // A held pointer that stands still adds no point, so the list grows only with movement.
    if (held &&
        (t->points.empty() || !(engine::Vec2{t->points.back().x, t->points.back().y} == at)))
        t->points.push_back({at.x, at.y, 0});
    if (!held && !pressed)
        t->points.clear();
}

engine::Vec2 HintGhost::fingerTip() const {
    if (const engine::SpriteRenderer* f = finger_.get()) {
        // The pivot is the fingertip, so the position needs no correction; while lifted it
        // includes the kLifted offset.
        const engine::Vec3 p = f->gameObject().transform().position();
        return {p.x, p.y};
    }
    return {};
}
