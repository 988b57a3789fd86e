#pragma once
// The main menu's canvas: signs in again when needed, marks level 1 current on a fresh
// install, starts the menu music, and handles the menu's buttons (play, shop, wardrobe,
// settings, social, the game service's achievements and leaderboard, sign-in).

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
class UIText;
} // namespace engine

class ClassCanvasMainMenu : public engine::Behaviour {
public:
    // The live main menu; none when the menu is not shown.
    static engine::Ref<ClassCanvasMainMenu> MainMenu;

    engine::Ref<engine::UIText> textDebug;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void onClickPlay();
    void onClickShop();
    void onClickWardrobe();
    void onClickSettings();
    void onClickSocial();
    void onClickAchievements();
    void onClickLeaderboard();
    void onClickLogin();

    void gameCenterActivate();
    void gameCenterAutorisation();
    void ProcessAuthentication(bool success);
    void loadAchi(const std::vector<std::string>& achievements);

    static void registerType(engine::Registry& registry);

private:
    void appendDebug(const std::string& line);
};
