#pragma once
// The moments worth a move. Time is continuous, so the prover does not try a move at every
// frame: it tries them at the start, and when something happens that a player would wait for
// (a swing at its far point or passing under an anchor, a body coming to rest, an anchor coming
// into reach). Each rule watches the level once a frame; new gadgets add rules of their own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace prover {

class ProverWorld;

// What the rules look at, taken once a frame: every movable anchor and physical acorn, and
// every anchor a rope may go to.
struct Snapshot {
    struct Body {
        const void* id = nullptr;
        engine::Vec2 position, velocity;
        bool anchor = false; // a movable rope anchor (not an acorn)
    };
    struct Anchor {
        const void* id = nullptr;
        engine::Vec2 position;
        bool movable = false;
    };
    struct Platform {
        const void* id = nullptr;
        engine::Vec2 position, velocity;
        float halfWidth = 0;
        bool vertical = false;
    };
    std::vector<Body> bodies;
    std::vector<Anchor> anchors;
    std::vector<Platform> platforms;   // self-moving platforms (PlatformMoments.h)
    std::vector<engine::Vec2> bubbles; // bubbles that can still be tapped
    int blocks = 0;                    // breakables that have not begun to break
    long fireLeft = 0;                 // their fire endurance summed: it falls while one burns
    float peakSpeed = 0;               // the fastest any body went since the last moment
    float blockSpeed = 0;              // the fastest breakable (or loose spikes) now
    float blockPeak = 0;               // the fastest any breakable went since the last moment
    static Snapshot take(ProverWorld& world);
};

class MomentRule {
public:
    virtual ~MomentRule() = default;
    virtual const char* name() const = 0;
    // Whether the change from `before` to `now` is a moment.
    virtual bool fires(const Snapshot& before, const Snapshot& now) const = 0;
};

class MomentWatcher {
public:
    MomentWatcher();
    // Starts watching after a move (or at the level's start): the first moment is `now`.
    void restart(ProverWorld& world);
    // Looks at this frame; returns the name of the rule that made it a moment, or nullptr.
    const char* observe(ProverWorld& world);

private:
    std::vector<std::unique_ptr<MomentRule>> rules_;
    Snapshot last_;
    bool first_ = true;
    int sinceLast_ = 0;
};

} // namespace prover
