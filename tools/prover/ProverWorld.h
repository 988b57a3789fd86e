#pragma once
// One level played headless for the prover: the game's world without pictures or sound device,
// stepped one 1/60 s frame at a time, with a pointer script fed in as the game's replay runner
// feeds it. The same input gives the same run as `trufflo --headless --replay`.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Replay.h"

namespace engine {
class PreferenceStore;
}

namespace prover {

enum class Outcome { None, Won, Lost };
const char* outcomeName(Outcome o);

class ProverWorld {
public:
    ProverWorld();
    ~ProverWorld();
    ProverWorld(const ProverWorld&) = delete;
    ProverWorld& operator=(const ProverWorld&) = delete;

    // Builds the world and loads level `level` (its build index). False with `error` set when
    // the level is not in the build list or its scene does not load.
    bool open(const std::filesystem::path& dataDir, int level, const std::filesystem::path& saveDir,
              std::string& error);
    // The same for a scene file of any place (a test's fixture), with the game's resources.
    bool openScene(const std::filesystem::path& dataDir, const std::filesystem::path& sceneFile,
                   const std::filesystem::path& saveDir, std::string& error);
    // Gives the world a save file of its own (a forked run must not share its parent's).
    void useSaveFile(const std::filesystem::path& file);

    engine::World& world() { return *world_; }
    uint64_t frame() const;
    // Adds a pointer event for the coming frame; x, y are rounded to 1/1000 of a unit, as the
    // replay file will hold them.
    void pointer(engine::ReplayEvent::Type type, engine::Vec2 at);
    // Runs one frame: this frame's pointer events, then the world's frame.
    void step();

    Outcome outcome() const;
    int acornsLeft() const;
    const engine::Replay& script() const { return script_; }

private:
    bool setUp(const std::filesystem::path& dataDir, const std::filesystem::path& saveDir,
               std::string& error);

    engine::Registry registry_;
    std::unique_ptr<engine::PreferenceStore> store_;
    std::unique_ptr<engine::World> world_;
    engine::Replay script_;
};

// Writes a pointer script the way the shipped replays are written: one event a line.
bool saveScript(const engine::Replay& script, const std::filesystem::path& file);

} // namespace prover
