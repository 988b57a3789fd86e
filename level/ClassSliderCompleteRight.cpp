/*
 * Drives the side panel by a frame counter. awake() stores the designed scale and shrinks the
 * panel to nothing, waitABit() restores it, notes the designed place and jumps off-screen, and
 * startMoveToCenter() slides it back. The left panel reuses these steps and changes only the
 * timer's start and the point from getPointOutOfScreen().
 */
#include "level/ClassSliderCompleteRight.h"

#include "core/ClassFlags.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "level/ClassLevelController.h"
#include "level/ClassLevelMenu.h"
#include "services/ClassVexoAds.h"

namespace {
constexpr int kMoveFrame = 30;
constexpr float kDefaultWorldPerCanvas = 0.01f;
} // namespace

void ClassSliderCompleteRight::awake() {
    ClassBaseGameObject::awake();
    startScale = transform().localScale();
    // Zero scale hides the panel while the object stays active, so update() goes on counting.
    transform().setLocalScale({0, 0, 0});
}

void ClassSliderCompleteRight::start() {
    ClassBaseGameObject::start();
    timerStart = 0;
    speedMove = 0.9f;
}

void ClassSliderCompleteRight::update() {
    ClassBaseGameObject::update();
    // The first test uses the old value and the second the new one, giving the 2nd and the 30th
    // frame. The left panel starts at -10, so for it they fall on the 12th and the 40th.
    int before = timerStart++;
    if (before == 1)
        waitABit();
    if (timerStart == kMoveFrame)
        startMoveToCenter();
}

float ClassSliderCompleteRight::widthInWorld() const {
    auto* rect = gameObject().getComponent<engine::UIRect>();
    // With a width of 0 the panel's position lands exactly on the screen edge.
    if (!rect)
        return 0;
    auto* canvas = gameObject().getComponentInParent<engine::Canvas>();
    // A rect 300 units wide without a canvas counts as 300 * 0.01 = 3 world units.
    float k = canvas ? canvas->worldUnitsPerCanvasUnit() : kDefaultWorldPerCanvas;
    return rect->size().x * k;
}

engine::Vec3 ClassSliderCompleteRight::getPointOutOfScreen() {
    engine::Vec3 p = transform().position();
    // With the edge at x = 9 and a width of 3 the middle goes to 10.5, so the near side just
    // touches the edge.
    return {worldScreenSize.x + widthInWorld() * 0.5f, p.y, p.z};
}

void ClassSliderCompleteRight::waitABit() {
    transform().setLocalScale(startScale);
    // Has to be read before the jump on the next line, as it is the target of the later slide.
    centerPos = transform().position();
    transform().setPosition(getPointOutOfScreen());
}

void ClassSliderCompleteRight::startMoveToCenter() {
    // In these cases the panel stays off-screen where waitABit() put it, and the HUD buttons are
    // left as they are.
    if (ClassLevelController::NumLevel < 3 || ClassFlags::IsKids)
        return;
    ClassLevelMenu::HideShowAllButtons(false);
    auto* tweens = world().system<engine::TweenSystem>();
    if (!tweens) {
        transform().setPosition(centerPos);
        return;
    }
    engine::TweenOptions options;
    options.ease = engine::Ease::OutExpo;
    options.ignoreTimeScale = true;
    tweens->moveTo(gameObject(), centerPos, speedMove, options);
}

void ClassSliderCompleteRight::clickAds() {
    ClassVexoAds::ShowVideoAd(true);
}

void ClassSliderCompleteRight::registerType(engine::Registry& registry) {
    registry.add<ClassSliderCompleteRight>("ClassSliderCompleteRight")
        .base<ClassBaseGameObject>()
        .method("clickAds", &ClassSliderCompleteRight::clickAds);
}
