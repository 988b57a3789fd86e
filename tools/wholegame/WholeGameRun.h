#pragma once
// The whole game played as a player would, from a fresh save: start-up, the menu's Play, the
// story tapped through, then every level in order, each won by its shipped replay, through its
// complete dialog's next button to the selector and the next level's icon. The pointer input of
// the whole run is written as one replay, which `trufflo --headless --replay` plays the same.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/Replay.h"

namespace wholegame {

struct RunOptions {
    std::filesystem::path dataDir;
    std::filesystem::path saveDir; // a fresh folder for the run's save file
    int lastLevel = 79;            // the run ends on the selector after this level
    bool verbose = false;          // a line per scene entered
};

struct LevelLeg {
    int level = 0;
    uint64_t firstFrame = 0; // the level's first frame in the whole run
    uint64_t wonFrame = 0;
};

struct RunResult {
    bool ok = false;
    std::string error; // what went wrong, with the frame and scene
    uint64_t frames = 0;
    std::vector<LevelLeg> legs;
    engine::Replay script;
    // Read from the run's save at its end.
    int coins = 0;
    int acornsEaten = 0;
};

RunResult playWholeGame(const RunOptions& options);

// The levels a whole run can play today: 1..N, every one of them with its scene (0: none).
int madeLevelsInARow(const std::filesystem::path& dataDir);

} // namespace wholegame
