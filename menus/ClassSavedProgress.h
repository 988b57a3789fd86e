#pragma once
// The two whole-save operations on the progress keys: clearing progress (the settings' clear
// dialog confirms it, then opens the selector) and the kids edition's first start, which
// opens every level as skipped. Every write is one key; the keys are the constants of the
// classes that own them.

#include <string>
#include <vector>

class ClassSavedProgress {
public:
    // Sets to 0, in order: the five level keys of every level, the start and promotion
    // counters, "NumCurrentLevel", the coins, the costume owned flags, the acorn total and the
    // game-over, costume-use and 50,000-acorns flags; then clears ClassFlags::IsOpenAllLevels.
    // Settings, the selected costume, the story flag and the achievements stay.
    static void clearProgress();
    // The keys ClearProgress writes, in its order.
    static std::vector<std::string> clearedKeys();

    // Kids edition, when "IS_GAME_WAS_LOADED" is 0: levels 2..CountLevels open, passed and
    // marked skipped, then "IS_GAME_WAS_LOADED" = 1. False when it had run before.
    static bool openAllLevelsIfKidsFirstStart();
};
