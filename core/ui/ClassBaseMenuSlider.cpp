/*
 * Runs the dialog as a chain of steps that hand over through callbacks. Awake hides it and marks
 * play as paused, update counts frames until waitABit starts the slide in, and clickClose starts
 * the slide out, whose end resumes the game and destroys mainParent. Meanwhile update fades the
 * backdrop, steered by the two isChangingAlpha flags that start and clickClose set.
 */
#include "core/ui/ClassBaseMenuSlider.h"

#include "core/LevelState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

void ClassBaseMenuSlider::awake() {
    ClassBaseGameObject::awake();
    LevelState::IsGamePlayPause = true;
    // The scale is saved before it is zeroed, because waitABit restores it. Zero scale hides the
    // dialog while update counts.
    startScale = transform().localScale();
    transform().setLocalScale({0, 0, 0});
}

void ClassBaseMenuSlider::start() {
    ClassBaseGameObject::start();
    soundClick = ClassSound::GetAudioclipByName("Sounds/clickBut");
    if (panel)
        panelRender = panel->getComponent<engine::UIImage>();
    if (panelRender)
        panelRender->setAlpha(0);
    isChangingAlphaPanelToBlack = true;
}

void ClassBaseMenuSlider::update() {
    ClassBaseGameObject::update();
    if (!isWaitABitWas) {
        ++timeWaitStart;
        // With timerStart at 6 the slide begins on the seventh update.
        if (timeWaitStart > timerStart) {
            isWaitABitWas = true;
            waitABit();
        }
    }
    if (!panelRender)
        return;
    float alpha = panelRender->getAlpha();
    // Stops short of the resting alpha; stopedInCenter sets the exact value.
    if (isChangingAlphaPanelToBlack && alpha + kBackdropStep < kBackdropAtRest)
        panelRender->setAlpha(alpha + kBackdropStep);
    if (isChangingAlphaPanelTo0) {
        if (alpha - kBackdropStep > 0) {
            panelRender->setAlpha(alpha - kBackdropStep);
        } else {
            // Dropping the reference after the destroy makes later updates return at the null
            // check above.
            isChangingAlphaPanelTo0 = false;
            world().destroy(&panelRender->gameObject());
            panelRender.reset();
        }
    }
}

void ClassBaseMenuSlider::slideTo(engine::Vec3 target, void (ClassBaseMenuSlider::*done)()) {
    auto* tweens = world().system<engine::TweenSystem>();
    if (!tweens) {
        // Without a tween system the move is instant and `done` runs before slideTo returns.
        transform().setPosition(target);
        (this->*done)();
        return;
    }
    engine::TweenOptions options;
    options.ease = engine::Ease::OutExpo;
    options.ignoreTimeScale = true;
    // Calling through the member pointer still dispatches virtually, so a subclass's override of
    // the step runs.
    options.onComplete = [this, done] { (this->*done)(); };
    tweens->moveTo(gameObject(), target, kSlideSeconds, options);
}

void ClassBaseMenuSlider::playSlideSound() {
    ClassSound::Play("Sounds/Level/sliderOver", 0.5f);
}

void ClassBaseMenuSlider::waitABit() {
    SetPauseResumeGameToAll(true);
    transform().setLocalScale(startScale);
    engine::Vec3 p = transform().position();
    // Only y changes, so the slide is vertical; upPos keeps the starting point for clickClose.
    centerPos = {p.x, 0, p.z};
    upPos = p;
    slideTo(centerPos, &ClassBaseMenuSlider::stopedInCenter);
    playSlideSound();
}

void ClassBaseMenuSlider::stopedInCenter() {
    isStopedInCenterWas = true;
    transform().setPosition(centerPos);
    if (panelRender)
        panelRender->setAlpha(kBackdropAtRest);
}

void ClassBaseMenuSlider::clickClose() {
    isChangingAlphaPanelToBlack = false;
    isChangingAlphaPanelTo0 = true;
    slideTo(upPos, &ClassBaseMenuSlider::stopedInHome);
    playSlideSound();
}

void ClassBaseMenuSlider::stopedInHome() {
    SetPauseResumeGameToAll(false);
    LevelState::IsGamePlayPause = false;
    if (mainParent)
        world().destroy(mainParent.get());
}

void ClassBaseMenuSlider::registerType(engine::Registry& registry) {
    registry.add<ClassBaseMenuSlider>("ClassBaseMenuSlider")
        .base<ClassBaseGameObject>()
        .field("mainParent", &ClassBaseMenuSlider::mainParent)
        .field("panel", &ClassBaseMenuSlider::panel)
        .field("timerStart", &ClassBaseMenuSlider::timerStart)
        .method("waitABit", &ClassBaseMenuSlider::waitABit)
        .method("clickClose", &ClassBaseMenuSlider::clickClose)
        .method("stopedInCenter", &ClassBaseMenuSlider::stopedInCenter)
        .method("stopedInHome", &ClassBaseMenuSlider::stopedInHome);
}
