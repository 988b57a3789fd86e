/*
 * Moves a row of icons with the pointer and settles it so that one icon lies at world x 0. Opening
 * the page stores its name, saved icon number and panel first, then starts a routine that collects
 * the icons and centres the saved one. After that, update feeds the press, drag and release
 * phases, which share the panel, the icon list and the start position taken at the press. Both the
 * opening routine and a release end in moveToTarget, where the centred icon's number is saved
 * under the page's name.
 */
#include "shop/ClassShopScroll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "core/ui/ClassBaseButton.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "shop/ClassIconButSliderShop.h"
#include "shop/ClassSliderYesNoMain.h"

engine::Ref<ClassShopScroll> ClassShopScroll::ShopScroll;

namespace {
constexpr float kPlacingY = 1000; // world units: far out of view while the icons start
constexpr int kEscapeKey = 27;    // the window's Esc (the phone's back key)

const engine::Color kTabOn{1, 1, 1, 1};
const engine::Color kTabOff{0.5f, 0.5f, 0.5f, 1};
const engine::Color kTabHidden{1, 1, 1, 0};

// Gives 0 for a null object or one without the icon component; the wardrobe's icons count from 1.
int iconNumber(const engine::GameObject* icon) {
    const auto* c = icon ? icon->getComponent<ClassIconButSliderShop>() : nullptr;
    return c ? c->numIcon : 0;
}

void tintTab(engine::UIButton* but, engine::Color color) {
    if (!but)
        return;
    if (auto* image = but->gameObject().getComponent<engine::UIImage>())
        image->color = color;
    if (engine::GameObject* child = but->gameObject().findChild("Image"))
        if (auto* image = child->getComponent<engine::UIImage>())
            image->color = color;
}
} // namespace

int ClassShopScroll::getWardrobeIcon() {
    return Prefs::getInt(WARDROBE, WARDROBE_DEFAULT);
}

void ClassShopScroll::awake() {
    ClassBaseObject::awake();
    arrSliderBut.clear();
}

void ClassShopScroll::start() {
    ClassBaseObject::start();
    if (engine::UIText* t = debugConsol.get())
        t->gameObject().setActive(ClassFlags::IsShowDebug);
    ShopScroll = this;
    // The one page there is; "PREFS_NAME_OPEN" names it.
    clickWardrobe();
    // The flag is static and outlives a scene: left set by an earlier drag, it would make the
    // icons ignore a tap.
    IsWasMove = false;
}

void ClassShopScroll::clickWardrobe() {
    if (nameOpenMode == WARDROBE)
        return;
    // The name, icon number and panel must be set before findNeedsIcon, whose routine moves this
    // panel, looks up this number and saves under this name.
    nameOpenMode = WARDROBE;
    curNumIcon = getWardrobeIcon();
    movePanel = movePanelWardrobe;
    setActivateBut(butWardRobe.get());
    IsLockMove = false;
    findNeedsIcon();
    // Has to follow setActivateBut, which tints the tab opaque white and would undo the zero
    // alpha.
    if (ClassFlags::IsKids)
        tintTab(butWardRobe.get(), kTabHidden);
    Prefs::setInt(WARDROBE_SELECTED_WAS, 1);
}

void ClassShopScroll::findNeedsIcon() {
    // Two placing routines would both count with the member n and move the same panel, so a
    // running one is stopped first.
    if (placing_)
        stopRoutine(placing_);
    placing_ = startRoutine(firstUpdate());
}

engine::Vec3 ClassShopScroll::panelPosition() const {
    const engine::GameObject* panel = movePanel.get();
    return panel ? panel->transform().position() : engine::Vec3{};
}

void ClassShopScroll::setPanelPosition(engine::Vec3 p) {
    if (engine::GameObject* panel = movePanel.get())
        panel->transform().setPosition(p);
}

// Activates the panel far above the view, waits kPlacingSteps physics steps, then returns it to x
// 0, y 0 and collects the icons. Without a panel it ends at once.
engine::Routine ClassShopScroll::firstUpdate() {
    engine::GameObject* panel = movePanel.get();
    if (!panel)
        co_return;
    const float z = panel->transform().position().z;
    setPanelPosition({0, kPlacingY, z});
    panel->setActive(true);
    for (n = 0; n < kPlacingSteps; ++n)
        co_await engine::nextFixedStep();
    // Goes through movePanel again instead of the local pointer, since the panel may have been
    // destroyed during the wait.
    setPanelPosition({0, 0, z});
    arrSliderBut.clear();
    // The tag search covers the whole world, so icons that are inactive in the hierarchy are
    // filtered out here.
    for (engine::GameObject* o : world().findAllWithTag(ClassIconButSliderShop::TAG))
        if (o->activeInHierarchy())
            arrSliderBut.emplace_back(o);
    currentIcon = getIconByNum(curNumIcon);
    // With no icon of the saved number this does nothing: the panel stays at x 0 and the saved
    // number is kept.
    moveToTarget(currentIcon.get(), false);
    n = 0;
    placing_ = 0;
}

// Distance is measured to world x 0: with icons at -3, 1 and 4, the one at 1 wins. On a tie the
// earlier icon in the list is kept, and destroyed icons are skipped.
engine::GameObject* ClassShopScroll::getNeastTarget() const {
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& ref : arrSliderBut) {
        engine::GameObject* icon = ref.get();
        if (!icon)
            continue;
        float d = std::fabs(icon->transform().position().x);
        if (d < bestDistance) {
            bestDistance = d;
            best = icon;
        }
    }
    return best;
}

engine::GameObject* ClassShopScroll::getIconByNum(int numIcon) const {
    for (const auto& ref : arrSliderBut)
        if (engine::GameObject* icon = ref.get(); icon && iconNumber(icon) == numIcon)
            return icon;
    return nullptr;
}

void ClassShopScroll::moveToTarget(engine::GameObject* target, bool isWithMove) {
    if (!target || !movePanel)
        return;
    currentIcon = target;
    engine::Vec3 p = panelPosition();
    // Shifts the panel by the icon's own offset from 0. With the panel at x 5 and the icon at 3,
    // the target is 2, and the icon, carried along by -3, ends at 0.
    targetMovePanelPos = {p.x - target->transform().position().x, p.y, p.z};
    auto* tweens = world().system<engine::TweenSystem>();
    if (tweens && glide_)
        tweens->cancel(glide_);
    glide_ = 0;
    if (isWithMove && tweens) {
        engine::TweenOptions options;
        options.ease = engine::Ease::OutExpo;
        // The lambda holds a Ref, not a bare this, because the shop can be destroyed before the
        // tween completes.
        options.onComplete = [self = engine::Ref<ClassShopScroll>(this)] {
            if (ClassShopScroll* s = self.get())
                s->stopTween();
        };
        glide_ = tweens->moveTo(*movePanel, targetMovePanelPos, kGlideSeconds, options);
    } else {
        setPanelPosition(targetMovePanelPos);
    }
    // Saved as the glide starts, so leaving the shop halfway through still keeps the chosen icon.
    if (!nameOpenMode.empty())
        Prefs::setInt(nameOpenMode, iconNumber(target));
    if (engine::UIText* t = debugConsol.get(); t && t->gameObject().activeSelf())
        t->setText("ClassShopScroll " + nameOpenMode +
                   " icon=" + std::to_string(iconNumber(target)));
}

// A drag's IsWasMove stays set during the glide and is cleared here or by the next press, so an
// icon that handles the same release later still sees a drag.
void ClassShopScroll::stopTween() {
    glide_ = 0;
    IsWasMove = false;
}

bool ClassShopScroll::isGliding() const {
    auto* tweens = world().system<engine::TweenSystem>();
    return glide_ && tweens && tweens->isRunning(glide_);
}

void ClassShopScroll::setActivateBut(engine::UIButton* but) {
    if (!but)
        return;
    tintTab(but, kTabOn);
    // z stays 1: a flat z scale would make the tab's matrix singular.
    but->transform().setLocalScale({1.1f, 1.1f, 1});
    but->setInteractable(false);
}

// Reverses setActivateBut: grey tint, normal scale, and the tab can be pressed again.
void ClassShopScroll::setDeactivateBut(engine::UIButton* but) {
    if (!but)
        return;
    tintTab(but, kTabOff);
    but->transform().setLocalScale({1, 1, 1});
    but->setInteractable(true);
}

bool ClassShopScroll::overTouchArea(engine::Vec2 worldPos) const {
    const engine::UIRect* area = touchArea.get();
    return !area || area->containsWorldPoint(worldPos);
}

void ClassShopScroll::pointerDown(engine::Vec2 worldPos) {
    if (IsLockMove)
        return;
    isDown = true;
    IsWasMove = false;
    // A press during a glide stops it, and the drag then continues from wherever the panel stands.
    if (auto* tweens = world().system<engine::TweenSystem>(); tweens && glide_)
        tweens->cancel(glide_);
    glide_ = 0;
    downMousePos = {worldPos.x, worldPos.y, 0};
    startPanelPos = panelPosition();
    lastPanelPos = startPanelPos;
}

void ClassShopScroll::pointerDrag(engine::Vec2 worldPos) {
    if (!isDown || IsLockMove || !movePanel)
        return;
    // Keeps the position before this step; pointerUp compares it with the final one to find the
    // flick's direction.
    lastPanelPos = panelPosition();
    const float dx = worldPos.x - downMousePos.x;
    // The offset is taken from the press, not added up per step: pressed at x 2 with the panel at
    // 1, a pointer at 2.5 puts the panel at 1.5. Once the offset passes the threshold the touch
    // remains a drag, even if the pointer comes back.
    setPanelPosition({dx + startPanelPos.x, startPanelPos.y, startPanelPos.z});
    if (std::fabs(dx) > kMoveThreshold)
        IsWasMove = true;
}

void ClassShopScroll::pointerUp() {
    // Cleared before the lock check, so a touch also ends when a dialog has locked the page in the
    // meantime.
    isDown = false;
    if (IsLockMove)
        return;
    engine::GameObject* target = getNeastTarget();
    if (!target)
        return;
    if (IsWasMove && target == currentIcon.get()) {
        // A short flick that reached no other icon: the next one in its direction.
        const float d = panelPosition().x - lastPanelPos.x;
        // A drag that came to rest before the release gives 0 here and glides back to the current
        // icon.
        if (d != 0) {
            // Moving the row left brings up the higher number: from icon 3 a left flick picks 4.
            // With six icons, a left flick on the last gives 7, clamped back to 6.
            int k = iconNumber(target) + (d < 0 ? 1 : -1);
            const int count = static_cast<int>(arrSliderBut.size());
            k = std::max(1, std::min(k, count));
            if (engine::GameObject* next = getIconByNum(k))
                target = next;
        }
    }
    moveToTarget(target, true);
}

void ClassShopScroll::update() {
    const engine::Input& input = world().input();
    // Esc closes an open dialog first; only without one does it leave the shop.
    if (input.keyPressed(kEscapeKey)) {
        if (ClassSliderYesNoMain::SliderYesNoMain)
            ClassSliderYesNoMain::Close();
        else
            clickMenu();
    }
    const engine::Pointer& pointer = input.pointer();
    const engine::Vec2 p = world().pointerWorldPosition();
    if (pointer.pressed && !ClassBaseButton::IsMouseDown && overTouchArea(p))
        pointerDown(p);
    else if (pointer.held && isDown && overTouchArea(p))
        pointerDrag(p);
    // The touch area is not tested here, so a drag that ends outside it still settles on an icon.
    if (pointer.released && isDown)
        pointerUp();
}

void ClassShopScroll::clickMenu() {
    // Calling an empty std::function throws, hence the test.
    if (LoadLastLevel)
        LoadLastLevel();
    else
        engine::log::warn("ClassShopScroll clickMenu: no way back installed");
}

void ClassShopScroll::onDestroy() {
    nameOpenMode.clear();
    // A shop that started later may already have taken the static reference; it must not be
    // cleared then.
    if (ShopScroll.get() == this)
        ShopScroll.reset();
}

void ClassShopScroll::registerType(engine::Registry& registry) {
    registry.add<ClassShopScroll>("ClassShopScroll")
        .base<ClassBaseObject>()
        .field("movePanelWardrobe", &ClassShopScroll::movePanelWardrobe)
        .field("butWardRobe", &ClassShopScroll::butWardRobe)
        .field("debugConsol", &ClassShopScroll::debugConsol)
        .field("touchArea", &ClassShopScroll::touchArea)
        .method("clickWardrobe", &ClassShopScroll::clickWardrobe)
        .method("clickMenu", &ClassShopScroll::clickMenu)
        .method("findNeedsIcon", &ClassShopScroll::findNeedsIcon)
        .method("stopTween", &ClassShopScroll::stopTween);
}
