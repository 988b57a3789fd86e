/*
 * Changes scenes behind a darkening overlay, one transition at a time, from a single fader object
 * that outlives the scenes. The static entry points store the target as a name or a build index,
 * where a non-empty name wins, then start a coroutine that darkens, requests the load and clears
 * again. A shared flag is raised before the coroutine starts and lowered at its end, and requests
 * that find it raised are dropped. The overlay is optional: without it the same frames pass and
 * the scene still changes.
 */
#include "menus/AutoFade.h"

#include "core/GameWorld.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "menus/ClassFade.h"

namespace {
// From 0, 14 steps reach 0.98 and the 15th reaches 1.05, so darkening takes 15 steps; the clock's
// 0.93 is first passed on step 14.
constexpr float kStep = 0.07f;      // fade level change per frame
constexpr float kClockFrom = 0.93f; // the clock shows from this level on
constexpr int kHoldFrames = 10;     // black frames after the load request
} // namespace

std::string AutoFade::NameLastLevel = "Menu";
int AutoFade::NumLastLevel = 1;
engine::Ref<AutoFade> AutoFade::m_Instance;
std::function<void(engine::World&, const std::string&)> AutoFade::prepareNext;

AutoFade& AutoFade::Instance() {
    if (!m_Instance) {
        engine::World& world = gameWorld();
        engine::GameObject* object = world.createObject("AutoFade");
        // The fade coroutine runs on this object across the load, so the object must survive it to
        // clear the screen and lower the flag.
        world.dontDestroyOnLoad(object);
        AutoFade* fader = object->addComponent<AutoFade>(); // stores itself in m_Instance
        if (engine::GameObject* visual = world.instantiate("sliderFade")) {
            fader->sliderFade = visual;
            fader->objClassFade = visual->getComponent<ClassFade>();
        } else {
            engine::log::warn("AutoFade: no resource 'sliderFade'; scene changes show no fade");
        }
        m_Instance = fader;
    }
    return *m_Instance;
}

void AutoFade::awake() {
    m_Instance = this;
}

// Asking is enough to create the fader, because the flag lives on the instance.
bool AutoFade::Fading() {
    return Instance().m_Fading;
}

engine::GameObject* AutoFade::fadeObject() const {
    return sliderFade.get();
}

void AutoFade::LoadLevel(std::string aLevelName, float aFadeOutTime, float aFadeInTime,
                         engine::Color aColor, bool isFadeInStart, bool isFadeInFinish) {
    if (Fading())
        return;
    // Written after the guard, so a dropped request leaves the way back intact. The target index
    // is not touched here.
    NameLastLevel = gameWorld().activeSceneName();
    AutoFade& fader = Instance();
    fader.nameCurLevel = std::move(aLevelName);
    fader.StartFade(aFadeOutTime, aFadeInTime, aColor, isFadeInStart, isFadeInFinish);
}

void AutoFade::LoadLevelByInd(int aLevelIndex, float aFadeOutTime, float aFadeInTime,
                              engine::Color aColor) {
    if (Fading())
        return;
    AutoFade& fader = Instance();
    // An empty name is what makes the later steps use the index.
    fader.nameCurLevel.clear();
    // Must be read before the new index replaces it: going to 5 and then to 8 leaves 5 here.
    NumLastLevel = fader.m_LevelIndex;
    fader.m_LevelIndex = aLevelIndex;
    fader.StartFade(aFadeOutTime, aFadeInTime, aColor, true, true);
}

void AutoFade::LoadLevelNow(const std::string& nameCurLevelScene) {
    gameWorld().loadScene(nameCurLevelScene);
}

// Going back by name records the scene being left, so a second call returns to it.
void AutoFade::loadLastLevel(float aFadeOutTime, float aFadeInTime, engine::Color aColor) {
    if (NameLastLevel.empty())
        LoadLevelByInd(NumLastLevel, aFadeOutTime, aFadeInTime, aColor);
    else
        LoadLevel(NameLastLevel, aFadeOutTime, aFadeInTime, aColor, true, true);
}

void AutoFade::StartFade(float aFadeOutTime, float aFadeInTime, engine::Color aColor,
                         bool isFadeInStart, bool isFadeInFinish) {
    // Raised before the hook runs, so a transition requested from inside the hook is dropped.
    m_Fading = true;
    if (prepareNext) {
        engine::World& w = world();
        // An index outside the build list gives the hook an empty name.
        const std::string* name = nameCurLevel.empty() ? w.scenes().nameAt(m_LevelIndex) : nullptr;
        prepareNext(w, nameCurLevel.empty() ? (name ? *name : std::string()) : nameCurLevel);
    }
    startRoutine(Fade(aFadeOutTime, aFadeInTime, aColor, isFadeInStart, isFadeInFinish));
}

void AutoFade::showVisual(bool shown) {
    if (engine::GameObject* visual = sliderFade.get())
        visual->setActive(shown);
}

// On a failed index lookup nothing is loaded, but the fade carries on and uncovers the current
// scene.
void AutoFade::requestLoad() {
    engine::World& w = world();
    if (!nameCurLevel.empty()) {
        w.loadScene(nameCurLevel);
        return;
    }
    const std::string* name = w.scenes().nameAt(m_LevelIndex);
    if (!name) {
        engine::log::error("AutoFade: build index " + std::to_string(m_LevelIndex) +
                           " is not in the build list; staying in '" + w.activeSceneName() + "'");
        return;
    }
    if (!w.scenes().exists(*name)) {
        engine::log::error("AutoFade: the scene '" + *name + "' (build index " +
                           std::to_string(m_LevelIndex) + ") does not exist yet (no file " +
                           w.scenes().fileFor(*name).string() + "); staying in '" +
                           w.activeSceneName() + "'");
        return;
    }
    w.loadScene(m_LevelIndex);
}

engine::Routine AutoFade::Fade(float, float, engine::Color, bool isFadeInStart,
                               bool isFadeInFinish) {
    // Frame-stepped at the end of each frame, so it runs at any time scale, also 0.
    float t = 0;
    if (isFadeInStart) {
        showVisual(true);
        if (ClassFade* fade = objClassFade.get())
            fade->startAction();
        co_await engine::endOfFrame();
        while (true) {
            t += kStep;
            ClassFade* fade = objClassFade.get();
            if (fade)
                fade->setAlpha(t);
            if (t >= kClockFrom && fade) {
                fade->setAlpha(1);
                fade->showClock();
            }
            if (t >= 1)
                break;
            co_await engine::endOfFrame();
        }
    }

    // Needed when the darkening was skipped: t would still be 0 and the clearing loop would never
    // run.
    t = 1;
    world().time().timeScale = 1; // ends any pause in force
    requestLoad();

    if (isFadeInFinish) {
        showVisual(true);
        if (ClassFade* fade = objClassFade.get()) {
            fade->startPicBlackActive();
            fade->setAlpha(1);
            fade->hideClock();
        }
        int hold = kHoldFrames;
        while (t > 0) {
            co_await engine::endOfFrame();
            --hold;
            // The first ten passes only count down and stay black; the 11th is the first to lower
            // t, and 15 steps bring it below 0.
            if (hold < 0)
                t -= kStep;
            if (ClassFade* fade = objClassFade.get())
                fade->setAlpha(t);
        }
    }

    // Without the clearing phase this is reached right after the load request, so new transitions
    // are accepted from then on.
    m_Fading = false;
    if (ClassFade* fade = objClassFade.get())
        fade->endAction();
    showVisual(false);
}

void AutoFade::registerType(engine::Registry& registry) {
    registry.add<AutoFade>("AutoFade");
}
