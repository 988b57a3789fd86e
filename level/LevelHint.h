#pragma once
// The hint: shows the level's proven solution as a ghost. The player's attempt is set aside
// (LevelUndo holds its frames), the level's start is loaded as a copy under a pale veil, and a
// translucent finger performs the solution's pointer script on it, each move a press, its drag
// and the release, at the script's own moments. The copy ends 1.2 s after its last acorn is
// eaten, at a loss, 10 s after the script's last event, or when the player taps or presses Esc;
// then the attempt is rebuilt from its frames, unseen, and stands exactly where it was.
//
// Nothing the copy does is kept: its saved values stay in memory (Prefs' scratch) and the
// player's own input never reaches it. Installed before the keyboard so that Esc ends the ghost
// and opens no pause.

#include <cstdint>
#include <optional>

#include "engine/core/Input.h"
#include "engine/core/System.h"
#include "engine/input/Replay.h"
#include "level/HintGhost.h"

class LevelHint : public engine::System {
public:
    static constexpr int kEscapeKey = 27;         // the keyboard's Escape key code
    static constexpr int kScriptRate = 60;        // script frames a second
    static constexpr const char* kTitle = "Hint"; // over the copy, in place of the level number

    static LevelHint& of(engine::World& world);

    // Whether a hint can start now: a level runs and is neither passed nor lost, no undo or
    // fade is under way, no dialog holds the level and no hint is showing.
    bool canShow(engine::World& world) const;
    // Starts showing `solution` at the end of this frame; false (nothing done) when it cannot.
    bool show(engine::World& world, engine::Replay solution);
    // Ends the ghost at the end of this frame.
    void stop(engine::World& world);

    // From `show` until the player's attempt is back.
    bool active() const { return phase_ != Phase::Off; }
    // The copy is running (its frames are the ghost's).
    bool playing() const { return phase_ == Phase::Playing; }
    // Script frames the copy has run.
    uint64_t scriptFrame() const { return scriptFrame_; }
    const HintGhost& ghost() const { return ghost_; }

    void beginFrame(engine::World& world) override;
    void lateUpdate(engine::World& world) override;

private:
    enum class Phase { Off, Starting, Playing, Ending, Rebuilding };
    void begin(engine::World& world);
    void end(engine::World& world);
    bool copyIsOver() const;
    static void dressCopy(engine::World& world);
    static void setPointer(engine::Input& input, const engine::Pointer& p);

    Phase phase_ = Phase::Off;
    engine::Replay solution_;
    HintGhost ghost_;
    engine::Pointer live_; // the player's pointer, given back at the end of each copy frame
    engine::Pointer ghostPointer_;
    double elapsed_ = 0; // real seconds the copy has run
    uint64_t scriptFrame_ = 0;
    int64_t wonAt_ = -1; // the script frame the copy's last acorn went
    int savedAcornsForAchi_ = 0;
};
