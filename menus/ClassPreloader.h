#pragma once
// The start-up scene's preloader. For now its saved counters and their readers; start-up
// itself comes with the main menu.

#include <string>

class ClassPreloader {
public:
    // int: how many times the game went from start-up to the main menu.
    inline static const std::string COUNT_GAME_LOADED = "COUNT_GAME_LOADED";
    // int: the same count since the player followed the link to the promoted game.
    inline static const std::string COUNT_GAME_LOADED_AFTER_CLICK_GLT2 =
        "COUNT_GAME_LOADED_AFTER_CLICK_GLT2";
    // int flag, kids edition: the first start that opens every level has happened.
    inline static const std::string IS_GAME_WAS_LOADED = "IS_GAME_WAS_LOADED";

    static int GetCountGameLoaded();
    static int GetCountGameLoadedAfterClickToGLT2();
};
