#pragma once
// The scene fader: every scene change the game starts goes through it. It darkens the screen
// to black in 15 frame steps (a clock shows while loading), loads, holds black for ten frames
// and clears in 15 steps, whatever the time scale; about 40 frames in all. It lives on a
// persistent object "AutoFade" made on first use, takes one transition at a time (a request
// during one is dropped) and remembers the scene that was left, for the shop's way back.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Registry;
class World;
} // namespace engine

class ClassFade;

class AutoFade : public engine::Behaviour {
public:
    // The scene that was active when the last transition by name began.
    static std::string NameLastLevel;
    // When a transition by index begins: where the previous transition by index had gone.
    static int NumLastLevel;

    // The scene name of the transition under way; empty when it goes by index.
    std::string nameCurLevel;

    // Called as a transition begins, with the scene it goes to, so that scene's pictures are
    // made while the screen darkens (the game installs it; none: nothing is prepared).
    static std::function<void(engine::World&, const std::string&)> prepareNext;

    static AutoFade& Instance();
    static bool Fading();
    // The fade times and colour do not change the transition; they are kept for the callers.
    // The name is taken by value: callers pass NameLastLevel itself, which this overwrites.
    static void LoadLevel(std::string aLevelName, float aFadeOutTime, float aFadeInTime,
                          engine::Color aColor, bool isFadeInStart = true,
                          bool isFadeInFinish = true);
    static void LoadLevelByInd(int aLevelIndex, float aFadeOutTime, float aFadeInTime,
                               engine::Color aColor);
    // Opens the scene at once: no fade, nothing recorded.
    static void LoadLevelNow(const std::string& nameCurLevelScene);
    // Back to the scene that was left: by NameLastLevel, or by NumLastLevel when that is empty.
    static void loadLastLevel(float aFadeOutTime, float aFadeInTime, engine::Color aColor);

    void StartFade(float aFadeOutTime, float aFadeInTime, engine::Color aColor, bool isFadeInStart,
                   bool isFadeInFinish);
    engine::Routine Fade(float aFadeOutTime, float aFadeInTime, engine::Color aColor,
                         bool isFadeInStart, bool isFadeInFinish);

    // The build index of the transition under way, or of the last one by index.
    int levelIndex() const { return m_LevelIndex; }
    engine::GameObject* fadeObject() const;
    ClassFade* fadeVisual() const { return objClassFade.get(); }

    void awake() override;

    static void registerType(engine::Registry& registry);

private:
    void requestLoad();
    void showVisual(bool shown);

    static engine::Ref<AutoFade> m_Instance;
    int m_LevelIndex = 0;
    bool m_Fading = false;
    engine::Ref<engine::GameObject> sliderFade;
    engine::Ref<ClassFade> objClassFade;
};
