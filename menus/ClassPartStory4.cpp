/*
 * Brings a story panel in by shrinking it from ten times its size to normal while it fades in.
 * start() makes it transparent, startTween() runs the scale tween and the fade routine side by
 * side, and createFinish() cuts both short and sets the final look.
 */
#include "menus/ClassPartStory4.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/ClassStory.h"

namespace {
constexpr float kGrowFrom = 10;
constexpr float kFadeWait = 0.01f;  // real seconds between fade steps (at most one a frame)
// 143 steps pass 1, so the fade lasts at least 1.43 seconds, longer below 100 frames a second.
constexpr float kFadeStep = 0.007f; // alpha gained each step
} // namespace

void ClassPartStory4::onCreate() {
    startScale = {kGrowFrom, kGrowFrom, 1};
}

void ClassPartStory4::start() {
    ClassBasePartStory::start();
    engine::CanvasGroup* group = gameObject().getComponent<engine::CanvasGroup>();
    if (!group)
        group = gameObject().addComponent<engine::CanvasGroup>();
    cr = group;
    setAlpha(0);
}

void ClassPartStory4::setAlpha(float a) {
    if (engine::CanvasGroup* group = cr.get())
        group->alpha = a;
}

float ClassPartStory4::alpha() const {
    const engine::CanvasGroup* group = cr.get();
    return group ? group->alpha : 1;
}

void ClassPartStory4::startTween() {
    // Nothing starts once the story is finished or this panel is already under way.
    if (ClassStory::IsFinish || isTweenStart)
        return;
    isTweenStart = true;
    if (auto* tweens = world().system<engine::TweenSystem>()) {
        // The panel may be gone when the tween ends, so the callback goes through a reference it
        // can test.
        engine::Ref<ClassPartStory4> self(this);
        engine::TweenOptions options;
        options.ease = engine::Ease::InCubic;
        // Matches the fade's real-time waits, so both keep running when game time is slowed or
        // stopped.
        options.ignoreTimeScale = true;
        options.onComplete = [self] {
            if (ClassPartStory4* part = self.get())
                part->stopedInHome();
        };
        tweens->scaleTo(gameObject(), {1, 1, transform().localScale().z}, timeGo, options);
    }
    fadeRoutine_ = startRoutine(fadeIn());
}

engine::Routine ClassPartStory4::fadeIn() {
    float a = 0;
    for (;;) {
        setAlpha(a);
        co_await engine::realSeconds(kFadeWait);
        a += kFadeStep;
        // The last alpha set is 0.994; createFinish() sets exactly 1.
        if (a > 1)
            co_return;
    }
}

void ClassPartStory4::createFinish() {
    engine::log::info("ClassPartStory4 createFinish");
    ClassBasePartStory::createFinish(); // also stops the growth
    // Stopped before the alpha is set, or its next step would make the panel translucent again.
    stopRoutine(fadeRoutine_);
    transform().setLocalScale({1, 1, 1});
    setAlpha(1);
}

void ClassPartStory4::registerType(engine::Registry& registry) {
    registry.add<ClassPartStory4>("ClassPartStory4")
        .base<ClassBasePartStory>()
        .field("cr", &ClassPartStory4::cr);
}
