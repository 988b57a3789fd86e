/*
 * Runs the in-level promotion panel as a cycle driven partly by its animations. startAnimFree
 * freezes the level and plays the opening state, whose end calls stopAfterStart; closeAnimFree
 * plays the closing state, whose end calls stopAfterClose, and only there are time, input and the
 * level's buttons restored. The static reference lets other code reach the panel while its object
 * is inactive.
 */
#include "services/ClassPlayFreeInLevel.h"

#include "core/LevelState.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "services/ClassLinks.h"

engine::Ref<ClassPlayFreeInLevel> ClassPlayFreeInLevel::PlayFreeInLevel;
bool ClassPlayFreeInLevel::IsAutoPromoWasInThisSession = false;
bool ClassPlayFreeInLevel::IsPromoActive = false;

namespace {

// The static flag is set even when no level is running; the level's own flag follows only if there
// is one.
void setLevelPaused(bool paused) {
    LevelState::IsGamePlayPause = paused;
    if (LevelState* level = LevelState::running())
        level->isPause = paused;
}

} // namespace

void ClassPlayFreeInLevel::start() {
    ClassBaseAnimation::start();
    // Published before the object is switched off, so the hidden panel can still be found and
    // opened.
    PlayFreeInLevel = this;
    gameObject().setActive(false);
}

void ClassPlayFreeInLevel::onDestroy() {
    // A newer panel may already have taken the reference, so only the panel that still holds it
    // clears it.
    if (PlayFreeInLevel.get() == this)
        PlayFreeInLevel.reset();
}

void ClassPlayFreeInLevel::play(const char* state) {
    if (engine::Animator* a = anim.get())
        a->play(state);
    playAnimate();
}

void ClassPlayFreeInLevel::startAnimFree(bool isAutoShow) {
    engine::log::info("ClassPlayFreeInLevel startAnimFree isAutoShow=" +
                      std::to_string(isAutoShow ? 1 : 0));
    for (const auto& o : arrGameObj)
        if (engine::GameObject* g = o.get())
            g->setActive(false);
    play("animSliderPromoInLevel");
    world().time().timeScale = 0;
    setLevelPaused(true);
    IsPromoActive = true;
    // Only an automatic opening is remembered, once for this session and once in the saved
    // preferences; opening by hand leaves both flags alone.
    if (isAutoShow) {
        IsAutoPromoWasInThisSession = true;
        Prefs::setInt(AUTO_SHOW_PROMO_IN_LEVEL, 1);
    }
}

void ClassPlayFreeInLevel::stopAfterStart() {
    stopAnimate();
}

void ClassPlayFreeInLevel::closeAnimFree() {
    play("animCloseFreeInLevel");
}

void ClassPlayFreeInLevel::stopAfterClose() {
    stopAnimate();
    world().time().timeScale = 1;
    for (const auto& o : arrGameObj)
        if (engine::GameObject* g = o.get())
            g->setActive(true);
    // The button loop above skips destroyed or unset entries, so the panel's own state is reset
    // whatever is left in arrGameObj.
    IsPromoActive = false;
    gameObject().setActive(false);
    setLevelPaused(false);
}

void ClassPlayFreeInLevel::ckickPromo() {
    ClassLinks::CkickGLT2();
    ClassLinks::SendStatistic(ClassLinks::CLICK_GLT2, ClassLinks::LEVEL);
}

void ClassPlayFreeInLevel::registerType(engine::Registry& registry) {
    registry.add<ClassPlayFreeInLevel>("ClassPlayFreeInLevel")
        .base<ClassBaseAnimation>()
        .field("arrGameObj", &ClassPlayFreeInLevel::arrGameObj)
        .method("stopAfterStart", &ClassPlayFreeInLevel::stopAfterStart)
        .method("closeAnimFree", &ClassPlayFreeInLevel::closeAnimFree)
        .method("stopAfterClose", &ClassPlayFreeInLevel::stopAfterClose)
        .method("ckickPromo", &ClassPlayFreeInLevel::ckickPromo);
}
