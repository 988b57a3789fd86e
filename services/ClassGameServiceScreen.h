#pragma once
// The local game service's own screen over the game: the achievements (made or not, with their
// progress) or a leaderboard (the local player's best). Built from code on a canvas above
// everything; a tap on its close button removes it.

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassGameServiceScreen : public engine::Behaviour {
public:
    enum class Page { Achievements, Leaderboard };

    // Replaces any open screen with a new one showing the page.
    static ClassGameServiceScreen* Show(Page page, const std::string& leaderboardId);
    static ClassGameServiceScreen* current();

    Page page = Page::Achievements;
    // The lines the screen shows, one per row, in order.
    std::string listing;

    void clickClose();
    void onDestroy() override;

    static void registerType(engine::Registry& registry);
};
