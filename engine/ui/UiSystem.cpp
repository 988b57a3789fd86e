#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/Translations.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextPainter.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIPointerHandler.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {

// True when a comes before b in hierarchy order (roots in creation order, a parent before its
// children, earlier siblings first).
bool hierarchyBefore(const GameObject& a, const GameObject& b) {
    auto depth = [](const Transform* t) {
        int d = 0;
        for (; t->parent(); t = t->parent())
            ++d;
        return d;
    };
    const Transform* ta = &a.transform();
    const Transform* tb = &b.transform();
    int da = depth(ta), db = depth(tb);
    // An ancestor comes before its descendants.
    for (; da > db; --da)
        ta = ta->parent();
    for (; db > da; --db)
        tb = tb->parent();
    if (ta == tb)
        return depth(&a.transform()) < depth(&b.transform());
    // Up to the children of the lowest common ancestor (or the roots).
    while (ta->parent() != tb->parent()) {
        ta = ta->parent();
        tb = tb->parent();
    }
    if (!ta->parent())
        return ta->gameObject().serial() < tb->gameObject().serial();
    for (const Transform* c : ta->parent()->children())
        if (c == ta || c == tb)
            return c == ta;
    return false;
}

// A canvas inside another canvas belongs to it and is not a root of its own.
bool insideCanvas(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (p->getComponent<Canvas>())
            return true;
    return false;
}

// Lays out o and its subtree; `parent` is the rectangle of o's parent (as parentArea gives it),
// so each rectangle is worked out once a pass instead of once per descendant. Counts the
// canvases met on the way.
void layoutTree(GameObject& o, const UiRectArea& parent, int& canvases) {
    UiRectArea mine;
    if (const Canvas* c = o.getComponent<Canvas>()) {
        Vec2 s = c->size();
        mine = {-0.5f * s.x, -0.5f * s.y, s.x, s.y};
        ++canvases;
    } else if (UIRect* r = o.getComponent<UIRect>()) {
        r->layoutIn(parent);
        mine = r->rectIn(parent);
    }
    for (Transform* child : o.transform().children())
        layoutTree(child->gameObject(), mine, canvases);
}

// Canvas-group alpha and raycast blocking entering an object, from its parent's.
struct GroupState {
    float alpha = 1;
    bool blocks = true;
};
// A group of alpha 0.5 under a parent state of 0.8 gives 0.4; with ignoreParentGroups it starts
// afresh from 1 and gives 0.5. The state is passed by value, so a group affects its own subtree
// and not its siblings.
GroupState enter(const GameObject& o, GroupState parent) {
    if (const CanvasGroup* g = o.getComponent<CanvasGroup>()) {
        GroupState base = g->ignoreParentGroups ? GroupState{} : parent;
        return {base.alpha * g->alpha, base.blocks && g->blocksRaycasts};
    }
    return parent;
}

void paintTree(GameObject& o, GroupState state, UiPaint& paint) {
    if (!o.activeInHierarchy())
        return;
    state = enter(o, state);
    // Tints are refreshed before the object's graphics are painted, so a change of button state
    // shows in the same frame.
    for (UIButton* b : o.getComponents<UIButton>())
        b->refreshTint();
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<UIGraphic*>(c.get()); g && g->isEnabled()) {
            paint.draw.setOwner(g);
            UiPaint p{paint.draw, paint.text, state.alpha, paint.translations};
            g->paint(p);
        }
    for (Transform* child : o.transform().children())
        paintTree(child->gameObject(), state, paint);
}

// There is no early exit: each later match overwrites hit, which leaves the topmost graphic. Where
// raycasts are not blocked the object's own graphics are skipped, but its children are still
// visited, since a group among them may ignore its parents and block again.
void hitTree(GameObject& o, GroupState state, Vec2 world, UIGraphic*& hit) {
    if (!o.activeInHierarchy())
        return;
    state = enter(o, state);
    if (state.blocks)
        if (const UIRect* rect = o.getComponent<UIRect>())
            for (auto& c : o.components())
                if (auto* g = dynamic_cast<UIGraphic*>(c.get());
                    g && g->isEnabled() && g->raycastTarget && rect->containsWorldPoint(world))
                    hit = g;
    for (Transform* child : o.transform().children())
        hitTree(child->gameObject(), state, world, hit);
}

// Returns a separate list, so the callers' loops do not run over the component list while handlers
// are being called.
std::vector<UIPointerHandler*> handlersOf(GameObject& o) {
    std::vector<UIPointerHandler*> out;
    for (auto& c : o.components())
        if (auto* h = dynamic_cast<UIPointerHandler*>(c.get()); h && c->isActiveAndEnabled())
            out.push_back(h);
    return out;
}

} // namespace

UiSystem::UiSystem() = default;
// Defined here because unique_ptr needs the complete TextPainter to delete it, and the header only
// declares that class.
UiSystem::~UiSystem() = default;

void UiSystem::attachDevice(std::shared_ptr<RenderDevice> device) {
    text_ = std::make_unique<TextPainter>(std::move(device));
}

View UiSystem::uiView(const World& world) {
    const ScreenSize& s = world.screen();
    if (Camera* cam = world.mainCamera())
        return View::of(*cam, s.width, s.height);
    View v;
    v.width = s.width;
    v.height = s.height;
    // Without a camera, half the screen height is turned into world units: at 100 pixels per unit
    // a height of 1080 gives 5.4.
    v.halfHeight = s.height / (2.0f * kPixelsPerUnit);
    return v;
}

std::vector<Canvas*> UiSystem::canvases(World& world) const {
    return orderedCanvases(world);
}

const std::vector<Canvas*>& UiSystem::orderedCanvases(World& world) const {
    size_t members = world.setMembers<Canvas>().size();
    bool known = orderKnown_ && orderStamp_ == world.layoutStamp() && orderSetSize_ == members;
    for (size_t i = 0; known && i < order_.size(); ++i)
        known = order_[i]->sortingOrder == orderSorting_[i];
    if (!known) {
        collectCanvases(world, order_);
        orderSorting_.clear();
        for (const Canvas* c : order_)
            orderSorting_.push_back(c->sortingOrder);
        orderStamp_ = world.layoutStamp();
        orderSetSize_ = members;
        orderKnown_ = true;
    }
    return order_;
}

void UiSystem::collectCanvases(World& world, std::vector<Canvas*>& out) const {
    out.clear();
    for (const Ref<Component>& member : world.setMembers<Canvas>()) {
        auto* c = static_cast<Canvas*>(member.get());
        const GameObject& o = c->gameObject();
        if (o.activeInHierarchy() && !o.isTemplate() && c->isAlive() &&
            o.getComponent<Canvas>() == c && !insideCanvas(o))
            out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        return hierarchyBefore(a->gameObject(), b->gameObject());
    });
}

void UiSystem::layout(World& world) {
    const Camera* camera = world.mainCamera();
    Vec2 center = camera ? camera->center() : Vec2{};
    const std::vector<Canvas*>& order = orderedCanvases(world);
    treesLaidOut_ = 0;
    for (Canvas* c : order) {
        c->place(camera, center);
        // A tree in which nothing the layout reads has changed since its last layout, at the same
        // canvas size, would be laid out to the same poses: skip it.
        Canvas::LayoutMark& mark = c->layoutMark_;
        Vec2 size = c->size();
        if (mark.known && !mark.holdsCanvas && mark.stamp == world.layoutStamp() &&
            mark.size == size)
            continue;
        int canvases = 0;
        layoutTree(c->gameObject(), {}, canvases); // a canvas's own rectangle is its size
        ++treesLaidOut_;
        mark.known = true;
        mark.holdsCanvas = canvases > 1;
        mark.size = size;
    }
    // The trees are disjoint and a layout writes only poses inside its own tree, so the stamp
    // after the whole pass stands for every canvas in it, and for their order.
    for (Canvas* c : order)
        c->layoutMark_.stamp = world.layoutStamp();
    orderStamp_ = world.layoutStamp();
}

UIGraphic* UiSystem::raycast(World& world, Vec2 screen) const {
    Vec2 p = uiView(world).toWorld(screen);
    UIGraphic* hit = nullptr;
    for (Canvas* c : canvases(world))
        if (c->isEnabled())
            hitTree(c->gameObject(), {}, p, hit);
    return hit;
}

// Climbs from the graphic that was hit to the nearest object with an active handler, so a label
// inside a button leads to the button. The climb ends at the first canvas object, which is itself
// still checked.
GameObject* UiSystem::handlerAt(World& world, Vec2 screen) const {
    UIGraphic* hit = raycast(world, screen);
    if (!hit)
        return nullptr;
    for (Transform* t = &hit->transform(); t; t = t->parent()) {
        GameObject& o = t->gameObject();
        if (!handlersOf(o).empty())
            return &o;
        if (o.getComponent<Canvas>())
            break;
    }
    return nullptr;
}

void UiSystem::press(World& world, Vec2 screen) {
    // Set for any graphic hit, even one with no handler above it, so a plain panel also counts as
    // UI.
    pressOnUi_ = raycast(world, screen) != nullptr;
    GameObject* target = handlerAt(world, screen);
    pressTarget_ = target;
    if (target)
        for (UIPointerHandler* h : handlersOf(*target))
            h->onUIPointerDown();
}

void UiSystem::release(World& world, Vec2 screen) {
    GameObject* target = pressTarget_.get();
    // The press state is cleared before the handlers run, so they already see pressStartedOnUi()
    // as false.
    pressTarget_.reset();
    pressOnUi_ = false;
    if (!target)
        return;
    for (UIPointerHandler* h : handlersOf(*target))
        h->onUIPointerUp();
    // The up handlers may have destroyed or moved things, so the target is checked again here.
    // Pressing one button and releasing over another gives the first an up but no click.
    if (target->isAlive() && handlerAt(world, screen) == target)
        for (UIPointerHandler* h : handlersOf(*target))
            h->onUIPointerClick();
}

// If the pointer is still held, the release belongs to an earlier press and is handled before the
// new one. If it is not held, a whole tap fell within one frame, and press then release still
// gives a click. Layout runs first so that hits are tested against current rectangles.
void UiSystem::pointerEvents(World& world) {
    layout(world);
    const Pointer& p = world.input().pointer();
    // Up and down in one frame: the order follows whether the pointer is held now.
    bool upFirst = p.pressed && p.released && p.held;
    if (upFirst)
        release(world, p.screen);
    if (p.pressed)
        press(world, p.screen);
    if (p.released && !upFirst)
        release(world, p.screen);
}

void UiSystem::paintOverlay(World& world, DrawContext& context) {
    View view = uiView(world);
    // The pixel size comes from the context being drawn into, while the rest of the view stays the
    // one the canvases were placed in.
    view.width = context.view().width;
    view.height = context.view().height;
    DrawContext ctx(world, context.sdl(), view, context.textures(), context.sprites());
    ctx.recordInto(context.list());
    UiPaint paint{ctx, text_.get(), 1, world.system<Translations>()};
    for (Canvas* c : canvases(world))
        if (c->isEnabled())
            paintTree(c->gameObject(), {}, paint);
    // Called once after all canvases, not once per canvas, so the painter sees their texts as one
    // frame.
    if (text_)
        text_->endFrame();
}

UiSystem& installUiSystem(World& world) {
    if (UiSystem* s = world.system<UiSystem>())
        return *s;
    return *world.addSystem<UiSystem>();
}

} // namespace engine
