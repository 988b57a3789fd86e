#pragma once
// The game process: registry, world, save file and platform, and the loop that runs them.
// The window and headless modes share it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/LevelOutcome.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Replay.h"
#include "engine/platform/DataLocation.h"
#include "engine/platform/Platform.h"

namespace engine {
class PreferenceStore;
}

struct GameOptions {
    bool headless = false;
    int64_t frames = -1; // -1: until the window closes
    std::string scene;   // start scene by name ...
    int index = -1;      // ... or by build index (neither: build index 0)
    int level = -1;      // a level by its number, the build index of its scene
    std::string expect;  // "win", "lose" or "no-win": the exit code tells whether it held
    uint64_t seed = 1;
    std::filesystem::path dataDir;  // saves and log; empty: the user's data folder
    std::filesystem::path gameData; // the game's data (--data); empty: found by the usual rules
    std::filesystem::path replay;
    std::filesystem::path record;
    std::filesystem::path screenshot;    // after the last frame
    std::filesystem::path screenshotDir; // every screenshotEvery frames
    int screenshotEvery = 0;
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;           // --width or --height: the remembered window size is not used
    bool fullscreen = false;          // start in full screen
    std::string language;             // "en", "ru"; empty: the saved choice, else the system's
    int edit = -1;                    // open level N in the level editor instead of playing
    std::filesystem::path editFile;   // the file it edits (default data/scenes/Level_N.json)
    std::filesystem::path editScript; // an editor command file to run
};

class Game {
public:
    explicit Game(GameOptions options);
    ~Game();

    // Opens everything; false (with a message in `error`) on a bad option or file.
    bool init(std::string& error);
    // Runs the loop; returns the process exit code.
    int run();

    engine::World& world() { return *world_; }
    engine::PreferenceStore& store() { return *store_; }

private:
    bool wantsPictures() const;
    // The --language choice, else the saved one, else the system locale's.
    void chooseLanguage();
    // One frame of either mode: input, replay or recording, the world's frame, the picture, the
    // outcome and the --screenshot-every capture. False when the window was closed.
    bool frame(float dt);
    // After a frame: notes the level's outcome; a won level goes on to the next one while
    // there is no level selector to return to.
    void afterFrame(uint64_t index);
    bool expectationHolds() const;
    // --edit: the level editor in the game's window.
    int runEditor();

    GameOptions options_;
    engine::DataLocation data_;
    engine::Registry registry_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::PreferenceStore> store_;
    std::unique_ptr<engine::Platform> platform_;
    std::optional<engine::Replay> replay_;
    engine::ReplayRecorder recorder_;
    LevelOutcome outcome_;
    const void* advancedFrom_ = nullptr; // the won attempt already sent to the next level
};
