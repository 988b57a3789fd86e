/*
 * Runs two independent routines from start: one waits and then begins the background load, the
 * other fills the bar by frame time. The bar therefore shows elapsed time, not how far the load
 * has come.
 */
#include "menus/Loading.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void Loading::start() {
    startRoutine(load());
    startRoutine(fill());
}

engine::Routine Loading::load() {
    co_await engine::seconds(static_cast<float>(loadDelay));
    // The advertising service only logs its requests; nothing is awaited.
    engine::log::info("Loading: app-open advertisement requested");
    operation = world().loadSceneAsync(sceneName);
}

engine::Routine Loading::fill() {
    // The default 2 seconds gives 0.5 per second. A duration of zero or less takes a huge rate
    // instead of a division by zero or a bar that runs backwards.
    fillSpeed = fillDuration > 0 ? 1.0f / fillDuration : 1e9f;
    if (engine::UIImage* image = bar.get())
        image->fillAmount = 0;
    while (fillAmount < 1) {
        co_await engine::nextFrame();
        fillAmount += fillSpeed * world().time().deltaTime;
        // The last step may pass 1, so the image gets a clamped value.
        if (engine::UIImage* image = bar.get())
            image->fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    }
    if (engine::UIImage* image = bar.get())
        image->fillAmount = 1;
}

void Loading::registerType(engine::Registry& registry) {
    registry.add<Loading>("Loading")
        .field("bar", &Loading::bar)
        .field("sceneName", &Loading::sceneName)
        .field("loadDelay", &Loading::loadDelay)
        .field("fillDuration", &Loading::fillDuration);
}
