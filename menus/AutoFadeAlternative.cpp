/*
 * Fades a tagged panel through its alpha, kept in Timer, where 1 is black and 0 is clear. start()
 * finds the panel and picks the first alpha, update() lowers Timer for FromStart or raises it for
 * ToEnd, and Generate() sets off the way out. Without a panel the painting is skipped, but the
 * timing and the load still happen.
 */
#include "menus/AutoFadeAlternative.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/UIImage.h"

namespace {
constexpr float kDefaultSpeed = 0.5f;
constexpr const char* kPanelTag = "AutoFadeAlternative";
} // namespace

void AutoFadeAlternative::start() {
    MainBlackWhitePanel = world().findWithTag(kPanelTag);
    if (!MainBlackWhitePanel) {
        engine::log::error("Script *-AutoFadeAlternative-* is missing fade object! Variable name: "
                           "MainBlackWhitePanel");
        engine::log::warn("Script *-AutoFadeAlternative-* requirement: if *AutoFadeAlternative* "
                          "tag doesnt exist, so create it! Important requirement!");
    }
    Timer = FromStart ? 1.0f : 0.0f;
    if (SpeedOfFade == 0)
        SpeedOfFade = kDefaultSpeed;
}

void AutoFadeAlternative::update() {
    const float dt = world().time().deltaTime;
    if (FromStart) {
        // The panel is hidden one update after Timer has dropped below 0.
        if (Timer >= 0) {
            Timer -= dt * SpeedOfFade;
        } else {
            FromStart = false;
            showPanel(false);
        }
        paintPanel();
    }
    if (ToEnd) {
        // At a speed of 0.5 the way from 0 to 1 takes two seconds of game time, and a time scale
        // of 0 halts it. The load follows on the update after Timer has passed 1.
        if (Timer <= 1) {
            Timer += dt * SpeedOfFade;
        } else if (!loadRequested) {
            // One request: the scene switches at the end of this frame.
            loadRequested = true;
            world().loadScene(ToLevel);
        }
        paintPanel();
    }
}

// Timer is kept, so darkening goes on from the present alpha. The speed must be above 0 for Timer
// to rise, as start() replaces a 0 only when it runs.
void AutoFadeAlternative::Generate(float SpeedOfFadeVoid, int LevelVoid) {
    SpeedOfFade = SpeedOfFadeVoid;
    ToLevel = LevelVoid;
    showPanel(true);
    ToEnd = true;
}

void AutoFadeAlternative::Generate_Alternative(int LevelVoid) {
    Generate(kDefaultSpeed, LevelVoid);
}

void AutoFadeAlternative::showPanel(bool shown) {
    if (engine::GameObject* panel = MainBlackWhitePanel.get())
        if (auto* image = panel->getComponent<engine::UIImage>())
            image->enabled = shown;
}

void AutoFadeAlternative::paintPanel() {
    if (engine::GameObject* panel = MainBlackWhitePanel.get())
        if (auto* image = panel->getComponent<engine::UIImage>())
            image->color = {0, 0, 0, Timer};
}

void AutoFadeAlternative::registerType(engine::Registry& registry) {
    registry.add<AutoFadeAlternative>("AutoFadeAlternative")
        .field("SpeedOfFade", &AutoFadeAlternative::SpeedOfFade)
        .field("ToLevel", &AutoFadeAlternative::ToLevel)
        .field("ToEnd", &AutoFadeAlternative::ToEnd)
        .field("FromStart", &AutoFadeAlternative::FromStart)
        .method("Generate_Alternative", &AutoFadeAlternative::Generate_Alternative);
}
