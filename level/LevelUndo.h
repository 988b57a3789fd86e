#pragma once
// Undo of the player's last move. From the moment a level scene is loaded it records every
// frame's length, pointer and keys; a move is one press-to-release that began off the HUD. Undo
// drops the frames from the start of the last move on, loads the level again with the random
// numbers it began with and runs the kept frames at once, unseen, so the level stands exactly
// where it stood before that move. It works while a loss waits for its restart, and again and
// again. Installed on the world by the level controller; it outlives the level's scenes.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"

class LevelUndo : public engine::System {
public:
    // One recorded frame.
    struct Frame {
        float delta = 0; // real seconds, as the world clamped them
        bool held = false;
        bool pressed = false;
        bool released = false;
        engine::Vec2 screen;
        std::vector<int> keys;
    };

    // The world's undo, installed on first use.
    static LevelUndo& of(engine::World& world);

    // Asks for the last move to be taken back at the end of this frame; false (nothing done)
    // when there is no move, no level, a rebuild is already asked for or a scene fade runs.
    bool undo(engine::World& world);
    bool canUndo() const;

    size_t moveCount() const { return moves_.size(); }
    size_t frameCount() const { return frames_.size(); }
    bool recording() const { return recording_; }
    bool rebuilding() const { return rebuilding_; }

    // The hint sets the attempt aside while it shows the level's solution: nothing is recorded
    // and scene loads leave the recording alone until `restore` rebuilds the attempt from all
    // its frames, so the level stands exactly where the player left it.
    void hold() { held_ = true; }
    bool held() const { return held_; }
    void restore(engine::World& world);
    // The attempt's level scene and the random numbers it began with.
    int levelScene() const { return scene_; }
    const engine::Random& levelRandom() const { return random_; }

    void beginFrame(engine::World& world) override;
    void pointerEvents(engine::World& world) override;
    void sceneLoaded(engine::World& world) override;

private:
    void rebuild(engine::World& world);
    static void feed(engine::World& world, const Frame& frame);

    std::vector<Frame> frames_;
    std::vector<size_t> moves_; // the frame each kept move began in
    engine::Random random_;     // the random numbers at the level's load
    size_t cut_ = 0;            // the frame the undone move began in
    int scene_ = -1;
    bool recording_ = false;
    bool rebuilding_ = false;
    bool pending_ = false;
    bool held_ = false;
};
