/*
 * Lets the keyboard work the menus, the dialogs and a running level. beginFrame passes each
 * pressed key to key, which goes on to back, togglePause, press or a focus move and returns the
 * Action taken. focus_ is the state these share: focusables works out afresh which elements can be
 * tapped right now, the moves choose among them, press clicks the chosen one and paintOverlay
 * draws a ring around it. A pointer press clears focus_, and press and moveFocus check it with
 * focusStillValid before they use it.
 */
#include "app/KeyboardControl.h"

#include <SDL_keycode.h>
#include <algorithm>
#include <cmath>

#include "core/ui/ClassBaseMenuSlider.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawContext.h"
#include "engine/render/View.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPointerHandler.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UiSystem.h"
#include "level/ClassLevelController.h"
#include "level/ClassLevelMenu.h"
#include "level/ClassSliderCompleteLevel.h"
#include "level/ClassSliderPause.h"
#include "menus/AutoFade.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassSelectorScroll.h"
#include "services/ClassGameServiceScreen.h"

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kHiddenAlpha = 0.05f; // pictures this faint are hidden tap spots, not buttons
constexpr float kRowPixels = 12;      // centres closer than this share a row in reading order
constexpr float kSideWeight = 2;      // how much sideways distance costs when moving the focus
constexpr float kRingGap = 6;         // pixels between the element and the focus ring
constexpr float kRingWidth = 4;

// beginFrame polls just these codes, in this order, so a new case in key needs its code here as
// well.
const int kKeys[] = {SDLK_ESCAPE, SDLK_p,    SDLK_r,    SDLK_RETURN, SDLK_KP_ENTER,
                     SDLK_UP,     SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT,  SDLK_TAB};

std::vector<engine::UIPointerHandler*> handlersOf(engine::GameObject& o) {
    std::vector<engine::UIPointerHandler*> out;
    for (auto& c : o.components())
        if (auto* h = dynamic_cast<engine::UIPointerHandler*>(c.get());
            h && c->isActiveAndEnabled())
            out.push_back(h);
    return out;
}

// The dialogs that are up, oldest first.
std::vector<ClassBaseMenuSlider*> openDialogs(engine::World& world) {
    // Takes its order from world.objects(); back and togglePause rely on the last entry being the
    // dialog on top.
    std::vector<ClassBaseMenuSlider*> out;
    for (auto& o : world.objects())
        if (!o->isTemplate() && o->activeInHierarchy())
            if (auto* d = o->getComponent<ClassBaseMenuSlider>(); d && d->isActiveAndEnabled())
                out.push_back(d);
    return out;
}

ClassGameServiceScreen* openServiceScreen(engine::World& world) {
    for (auto& o : world.objects())
        if (!o->isTemplate() && o->activeInHierarchy())
            if (auto* s = o->getComponent<ClassGameServiceScreen>(); s && s->isActiveAndEnabled())
                return s;
    return nullptr;
}

// LevelController is global and may belong to another world, hence the comparison. nullptr means
// that no level runs in this one.
ClassLevelController* runningLevel(engine::World& world) {
    ClassLevelController* c = ClassLevelController::LevelController.get();
    return c && &c->world() == &world ? c : nullptr;
}

// Plays a full tap: down, up, then click. The handlers are fetched anew for each phase, as one
// phase may switch off a handler of the next, and alive skips the click when the object is gone by
// then.
void click(engine::GameObject& target) {
    engine::Ref<engine::GameObject> alive = &target;
    for (engine::UIPointerHandler* h : handlersOf(target))
        h->onUIPointerDown();
    for (engine::UIPointerHandler* h : handlersOf(target))
        h->onUIPointerUp();
    if (alive)
        for (engine::UIPointerHandler* h : handlersOf(target))
            h->onUIPointerClick();
}

// The element's rectangle on the screen (pixels, y down): min and max corners.
std::pair<engine::Vec2, engine::Vec2> screenBox(engine::World& world,
                                                const engine::GameObject& object) {
    const engine::UIRect* rect = object.getComponent<engine::UIRect>();
    engine::UiRectArea r = rect ? rect->rect() : engine::UiRectArea{};
    engine::Affine2 m = engine::localToWorld(object.transform());
    engine::View view = engine::UiSystem::uiView(world);
    engine::Vec2 a = view.toScreen(m.apply({r.xMin, r.yMin}));
    engine::Vec2 b = view.toScreen(m.apply({r.xMax(), r.yMax()}));
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// Something of it is seen: its picture or one of its children's (a level icon's own picture
// is a clear hit area over the faces below it). Hidden tap spots show nothing.
bool shows(const engine::GameObject& o) {
    if (!o.activeInHierarchy())
        return false;
    const engine::UIImage* image = o.getComponent<engine::UIImage>();
    // The tint and the picture's own alpha multiply: 0.5 and 0.08 give 0.04, which counts as
    // hidden.
    if (image && image->isEnabled() && image->color.a * image->alpha > kHiddenAlpha)
        return true;
    for (engine::Transform* child : o.transform().children())
        if (shows(child->gameObject()))
            return true;
    return !image && o.transform().children().empty();
}

// Walks the tree depth first. An inactive object ends its whole branch, but one that is merely
// unusable or hidden is passed over and its children are still tried. A handler without a UIButton
// counts as usable.
void collect(engine::GameObject& o, std::vector<engine::GameObject*>& out) {
    if (!o.activeInHierarchy())
        return;
    if (o.getComponent<engine::UIRect>() && !handlersOf(o).empty()) {
        const engine::UIButton* button = o.getComponent<engine::UIButton>();
        bool usable = !button || button->isInteractable();
        if (usable && shows(o))
            out.push_back(&o);
    }
    for (engine::Transform* child : o.transform().children())
        collect(child->gameObject(), out);
}

} // namespace

engine::Vec2 KeyboardControl::screenCentre(engine::World& world, const engine::GameObject& object) {
    auto [lo, hi] = screenBox(world, object);
    return (lo + hi) * 0.5f;
}

std::vector<engine::GameObject*> KeyboardControl::focusables(engine::World& world) {
    std::vector<engine::GameObject*> all, out;
    engine::UiSystem* ui = world.system<engine::UiSystem>();
    if (!ui)
        return out;
    // Brings the rectangles up to date first; the centres and hit tests below would otherwise work
    // on the positions of an earlier layout.
    ui->layout(world);
    for (engine::Canvas* c : ui->canvases(world))
        if (c->isEnabled())
            collect(c->gameObject(), all);
    const engine::ScreenSize& s = world.screen();
    for (engine::GameObject* o : all) {
        // The centre stands for the whole element: if the hit test there finds something else, the
        // element is left out even when its edges are free.
        engine::Vec2 p = screenCentre(world, *o);
        // On the screen and not under another element (a dialog's backdrop, for one).
        if (p.x >= 0 && p.y >= 0 && p.x < s.width && p.y < s.height && ui->handlerAt(world, p) == o)
            out.push_back(o);
    }
    std::stable_sort(out.begin(), out.end(), [&](engine::GameObject* a, engine::GameObject* b) {
        engine::Vec2 pa = screenCentre(world, *a), pb = screenCentre(world, *b);
        if (std::abs(pa.y - pb.y) > kRowPixels)
            return pa.y < pb.y;
        return pa.x < pb.x;
    });
    return out;
}

namespace {

// The selector's icon of a level, on the screen or scrolled away; nullptr when there is none.
ClassIconLevel* iconOfLevel(engine::World& world, int level) {
    for (auto& o : world.objects())
        if (!o->isTemplate() && o->activeInHierarchy())
            if (auto* icon = o->getComponent<ClassIconLevel>(); icon && icon->numLevel == level)
                return icon;
    return nullptr;
}

} // namespace

bool KeyboardControl::focusStillValid(engine::World& world) const {
    engine::GameObject* f = focus_.get();
    if (!f)
        return false;
    if (f->getComponent<ClassIconLevel>()) // may be scrolled out of sight by the arrows
        return f->activeInHierarchy();
    auto all = focusables(world);
    return std::find(all.begin(), all.end(), f) != all.end();
}

// The element nearest the middle of the screen, nullptr when there is none. The strict comparison
// leaves a tie with the earlier one in reading order.
engine::GameObject* KeyboardControl::defaultButton(engine::World& world) const {
    auto all = focusables(world);
    const engine::ScreenSize& s = world.screen();
    engine::Vec2 middle{s.width * 0.5f, s.height * 0.5f};
    engine::GameObject* best = nullptr;
    float bestDistance = 0;
    for (engine::GameObject* o : all) {
        float d = (screenCentre(world, *o) - middle).magnitude();
        if (!best || d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return best;
}

void KeyboardControl::beginFrame(engine::World& world) {
    engine::Input& input = world.input();
    if (input.pointer().pressed)
        focus_.reset(); // the mouse or a finger took over
    for (int k : kKeys)
        if (input.keyPressed(k))
            key(world, k);
}

KeyboardControl::Action KeyboardControl::key(engine::World& world, int keyCode) {
    // Keys are ignored during a fade, so a second scene change can't be started from here while
    // one is under way.
    if (AutoFade::Fading())
        return Action::None;
    switch (keyCode) {
    case SDLK_ESCAPE:
        return back(world);
    case SDLK_p:
        return togglePause(world);
    case SDLK_r:
        // R asks for a running level and nothing more, so it also works with a dialog up or after
        // a win.
        if (ClassLevelController* level = runningLevel(world)) {
            engine::log::info("keyboard: restart the level");
            level->RESET();
            return Action::Restart;
        }
        return Action::None;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return press(world);
    case SDLK_UP:
        return moveFocus(world, {0, -1});
    case SDLK_DOWN:
        return moveFocus(world, {0, 1});
    case SDLK_LEFT:
        return moveFocus(world, {-1, 0});
    case SDLK_RIGHT:
        return moveFocus(world, {1, 0});
    case SDLK_TAB:
        return nextFocus(world);
    default:
        return Action::None;
    }
}

// Closes one layer per press: the service screen first, then the last dialog. With none open a
// running level pauses, and the selector and the shop go back a scene. Elsewhere the key does
// nothing.
KeyboardControl::Action KeyboardControl::back(engine::World& world) {
    if (ClassGameServiceScreen* screen = openServiceScreen(world)) {
        screen->clickClose();
        return Action::CloseDialog;
    }
    auto dialogs = openDialogs(world);
    if (!dialogs.empty()) {
        ClassBaseMenuSlider* top = dialogs.back();
        focus_.reset();
        if (auto* complete = dynamic_cast<ClassSliderCompleteLevel*>(top)) {
            complete->clickSelector(); // the level is over: back to the selector
            return Action::Back;
        }
        top->clickClose();
        return dynamic_cast<ClassSliderPause*>(top) ? Action::Resume : Action::CloseDialog;
    }
    if (runningLevel(world))
        return togglePause(world);
    const std::string& scene = world.activeSceneName();
    if (scene == "Selector" || scene == "Shop") {
        focus_.reset();
        // The shop returns to the last level AutoFade has on record, by name or by a number above
        // 0; without one it goes to the menu, as the selector does.
        if (scene == "Shop" && (!AutoFade::NameLastLevel.empty() || AutoFade::NumLastLevel > 0))
            AutoFade::loadLastLevel(kFadeTime, kFadeTime, engine::Color::black());
        else
            AutoFade::LoadLevel("Menu", kFadeTime, kFadeTime, engine::Color::black());
        return Action::Back;
    }
    return Action::None;
}

KeyboardControl::Action KeyboardControl::togglePause(engine::World& world) {
    ClassLevelController* level = runningLevel(world);
    if (!level)
        return Action::None;
    auto dialogs = openDialogs(world);
    if (!dialogs.empty()) {
        ClassBaseMenuSlider* top = dialogs.back();
        // The second cast covers a complete-level dialog that also passes as a ClassSliderPause;
        // without it P would close that dialog as if it were the pause.
        if (dynamic_cast<ClassSliderPause*>(top) && !dynamic_cast<ClassSliderCompleteLevel*>(top)) {
            focus_.reset();
            top->clickClose();
            return Action::Resume;
        }
        return Action::None; // another dialog is up
    }
    if (level->isLevelPassed)
        return Action::None;
    focus_.reset();
    ClassLevelMenu* hud = ClassLevelMenu::m_Instance.get();
    // Without a HUD, or with its button not interactable, the pause dialog is opened directly, so
    // P works either way.
    engine::UIButton* pause = hud ? hud->butPause.get() : nullptr;
    if (pause && pause->isInteractable())
        click(pause->gameObject()); // as a tap on the HUD's pause button
    else
        ClassLevelMenu::ShowSliderPause();
    return Action::Pause;
}

KeyboardControl::Action KeyboardControl::press(engine::World& world) {
    // The default button is pressed without becoming the focus, so no ring appears. An element
    // that already has a valid focus is pressed even during play.
    engine::GameObject* target = focusStillValid(world) ? focus_.get() : nullptr;
    // No default during play: a stray Enter must not skip the level or leave it.
    if (!target && !(runningLevel(world) && openDialogs(world).empty()))
        target = defaultButton(world);
    if (!target)
        return Action::None;
    engine::log::info("keyboard: press " + target->name());
    click(*target);
    return Action::Press;
}

KeyboardControl::Action KeyboardControl::moveFocus(engine::World& world, engine::Vec2 direction) {
    // The first arrow press just shows where the focus is: it lands on the default button and does
    // not move on.
    if (!focusStillValid(world)) {
        focus_ = defaultButton(world);
        return focus_ ? Action::Focus : Action::None;
    }
    // Up and down follow the selector's path from level to level, scrolling the list.
    if (auto* icon = focus_->getComponent<ClassIconLevel>(); icon && direction.x == 0) {
        // From level 5, Up goes to 6 and Down to 4. iconOfLevel also finds icons outside the
        // screen, which focusables would leave out; past either end there is no icon and the focus
        // stays put.
        if (ClassIconLevel* next =
                iconOfLevel(world, icon->numLevel + (direction.y < 0 ? 1 : -1))) {
            focus_ = &next->gameObject();
            if (ClassSelectorScroll* list = ClassSelectorScroll::SelectorScroll.get())
                list->goNewPosY(next->transform().position().y);
        }
        return Action::Focus;
    }
    engine::Vec2 from = screenCentre(world, *focus_);
    engine::GameObject* best = nullptr;
    float bestScore = 0;
    for (engine::GameObject* o : focusables(world)) {
        if (o == focus_.get())
            continue;
        engine::Vec2 d = screenCentre(world, *o) - from;
        // along is the distance in the arrow's direction, side the distance across it. Elements
        // behind the focus, or no more than a pixel ahead, are passed over.
        float along = d.x * direction.x + d.y * direction.y;
        if (along <= 1)
            continue;
        float side = std::abs(d.x * direction.y - d.y * direction.x);
        // Going right from (100, 100), an element at (200, 100) scores 100 and one at (150, 140)
        // scores 50 + 2 * 40 = 130, so the straight one wins though the other is nearer.
        float score = along + kSideWeight * side;
        if (!best || score < bestScore) {
            best = o;
            bestScore = score;
        }
    }
    if (best)
        focus_ = best;
    return Action::Focus;
}

KeyboardControl::Action KeyboardControl::nextFocus(engine::World& world) {
    auto all = focusables(world);
    if (all.empty())
        return Action::None;
    // An empty or outdated focus isn't found, and the last element has no successor; both cases
    // start again from the first.
    auto at = std::find(all.begin(), all.end(), focus_.get());
    focus_ = at == all.end() || at + 1 == all.end() ? all.front() : *(at + 1);
    return Action::Focus;
}

void KeyboardControl::paintOverlay(engine::World& world, engine::DrawContext& context) {
    engine::GameObject* f = focus_.get();
    if (!f || !f->activeInHierarchy())
        return;
    engine::View view = engine::UiSystem::uiView(world);
    view.width = context.view().width;
    view.height = context.view().height;
    engine::DrawContext ctx(world, context.sdl(), view, context.textures(), context.sprites());
    // Plain names: clang 14 cannot capture structured bindings in lambdas.
    const auto box = screenBox(world, *f);
    const auto lo = box.first;
    const auto hi = box.second;
    auto bar = [&](float x0, float y0, float x1, float y1, engine::Color c) {
        engine::Vec2 corners[4] = {view.toWorld({x0, y1}), view.toWorld({x1, y1}),
                                   view.toWorld({x1, y0}), view.toWorld({x0, y0})};
        ctx.drawQuad(engine::Texture{}, corners, {0, 0}, {1, 1}, c);
    };
    // The side bars run between the top and bottom ones, so no corner is painted twice; with the
    // see-through dark edge an overlap would show as a darker spot.
    auto ring = [&](float gap, float width, engine::Color c) {
        float x0 = lo.x - gap - width, y0 = lo.y - gap - width;
        float x1 = hi.x + gap + width, y1 = hi.y + gap + width;
        bar(x0, y0, x1, y0 + width, c);
        bar(x0, y1 - width, x1, y1, c);
        bar(x0, y0 + width, x0 + width, y1 - width, c);
        bar(x1 - width, y0 + width, x1, y1 - width, c);
    };
    // Drawn first, 4 to 12 pixels out from the element; the bright ring on top covers 6 to 10,
    // which leaves 2 dark pixels on either side of it.
    ring(kRingGap - 2, kRingWidth + 4, {0.25f, 0.15f, 0.05f, 0.8f}); // dark edge, seen on sky
    ring(kRingGap, kRingWidth, {1.0f, 0.85f, 0.2f, 1.0f});
}

KeyboardControl& installKeyboard(engine::World& world) {
    KeyboardControl* k = world.system<KeyboardControl>();
    if (!k)
        k = world.addSystem<KeyboardControl>();
    // Without a RenderSystem the keys still work, but no ring is drawn.
    if (auto* render = world.system<engine::RenderSystem>())
        render->addOverlay(k);
    return *k;
}
