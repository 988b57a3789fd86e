#pragma once
// Tweens: move (world or local), scale and punch an object over a duration with an easing curve,
// after a delay, looping or not, on scaled or real time, with a completion call by name or a
// callback. Tweens step after the frame's updates, routines and scheduled calls.
//
// A tween reads its start value when its delay is over; starting then replaces older tweens of
// the same object that drive the same value (position or scale). Tweens pause while their object
// is inactive and end, silently, with it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;
class World;

using TweenId = uint64_t; // 0 is no tween

enum class LoopMode {
    None,     // one pass
    Restart,  // start -> end, jump back, again
    PingPong, // start -> end -> start ...; each direction is one pass
};

struct TweenOptions {
    Ease ease = Ease::OutExpo; // punches always use the punch curve
    float delay = 0;           // seconds, on the tween's clock
    LoopMode loop = LoopMode::None;
    int loops = -1;               // passes when looping; -1 for ever
    bool ignoreTimeScale = false; // run on real time (goes on at time scale 0)
    // On completion (never for endless loops, never when cancelled): the callback, then the
    // method by name on every component of onCompleteTarget, or of the tweened object.
    std::function<void()> onComplete{};
    std::string onCompleteMethod{};
    Ref<GameObject> onCompleteTarget{};
};

class TweenSystem : public System {
public:
    TweenSystem();
    ~TweenSystem() override;

    TweenId moveTo(GameObject& object, Vec3 worldTarget, float duration, TweenOptions options = {});
    TweenId moveLocalTo(GameObject& object, Vec3 localTarget, float duration,
                        TweenOptions options = {});
    TweenId scaleTo(GameObject& object, Vec3 target, float duration, TweenOptions options = {});
    // Shakes the local position (or scale) by up to `amount` and settles back where it began.
    TweenId punchPosition(GameObject& object, Vec3 amount, float duration,
                          TweenOptions options = {});
    TweenId punchScale(GameObject& object, Vec3 amount, float duration, TweenOptions options = {});

    // Cancelled tweens stop where they are and do not complete.
    void cancel(TweenId id);
    int cancelAll(const GameObject& object);
    bool isTweening(const GameObject& object) const;
    bool isRunning(TweenId id) const;
    size_t count() const;

    void afterUpdate(World& world) override;

private:
    enum class Kind { Move, MoveLocal, Scale, PunchPosition, PunchScale };
    struct Tween;

    TweenId add(Kind kind, GameObject& object, Vec3 value, float duration, TweenOptions options);
    void begin(Tween& tween);
    void apply(Tween& tween, int64_t pass, float progress);
    void complete(Tween& tween);
    static bool drivesPosition(Kind kind);
    static bool isPunch(Kind kind);
    static Vec3 read(const Tween& tween);

    std::vector<std::unique_ptr<Tween>> tweens_;
    TweenId nextId_ = 1;
};

} // namespace engine
