#pragma once
// A panel fader a scene may carry: its panel (the object tagged "AutoFadeAlternative") clears
// from black when the scene starts (FromStart), and darkens before opening the level ToLevel
// (ToEnd), changing its alpha by SpeedOfFade per second of game time.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
} // namespace engine

class AutoFadeAlternative : public engine::Behaviour {
public:
    float SpeedOfFade = 0; // 0 is taken as 0.5
    int ToLevel = 0;
    bool ToEnd = false;
    bool FromStart = false;

    void start() override;
    void update() override;

    void Generate(float SpeedOfFadeVoid, int LevelVoid);
    void Generate_Alternative(int LevelVoid);

    float timer() const { return Timer; }

    static void registerType(engine::Registry& registry);

private:
    void showPanel(bool shown);
    void paintPanel();

    engine::Ref<engine::GameObject> MainBlackWhitePanel;
    float Timer = 0;
    bool loadRequested = false;
};
