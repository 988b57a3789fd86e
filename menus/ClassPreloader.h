#pragma once
// The start-up scene (build index 0): applies the edition and the saved switches, activates
// the game service and signs the player in, counts the launch and opens the main menu. When
// the sign-in and the menu start is decided by the scene: `timeToAutorisation` and
// `timeToMenu` schedule `gameCenterAutorisation` and `startMenu` (a negative time schedules
// nothing; the scene's own animation may call them instead).

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class UIText;
} // namespace engine

class ClassPreloader : public engine::Behaviour {
public:
    // int: how many times the game went from start-up to the main menu.
    inline static const std::string COUNT_GAME_LOADED = "COUNT_GAME_LOADED";
    // int: the same count since the player followed the link to the promoted game.
    inline static const std::string COUNT_GAME_LOADED_AFTER_CLICK_GLT2 =
        "COUNT_GAME_LOADED_AFTER_CLICK_GLT2";
    // int flag, kids edition: the first start that opens every level has happened.
    inline static const std::string IS_GAME_WAS_LOADED = "IS_GAME_WAS_LOADED";

    engine::Ref<engine::UIText> textDebug;
    float timeToAutorisation = -1;
    float timeToMenu = -1;

    static int GetCountGameLoaded();
    static int GetCountGameLoadedAfterClickToGLT2();

    void awake() override;
    void start() override;

    void gameCenterActivate();
    void openAllLevelsIfKids();
    void gameCenterAutorisation();
    void ProcessAuthentication(bool success);
    void loadAchi(const std::vector<std::string>& achievements);
    void startMenu();

    static void registerType(engine::Registry& registry);

private:
    void appendDebug(const std::string& line);
};
