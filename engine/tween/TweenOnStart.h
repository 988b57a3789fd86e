#pragma once
// Starts one tween on its own object when the object starts, so a scene file can show a tween
// without code. Data only: every setting is a designer field.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

class TweenOnStart : public Behaviour {
public:
    enum class Kind { Move, MoveLocal, Scale, Punch, PunchScale };

    Kind kind = Kind::Move;
    Vec3 target;           // move: world position; moveLocal: local; scale; punch: the amount
    bool relative = false; // target is an offset from the start value (move, moveLocal, scale)
    float duration = 1;
    Ease easing = Ease::OutExpo;
    LoopMode loop = LoopMode::None;
    int loops = -1;
    float delay = 0;
    bool ignoreTimeScale = false;
    std::string onComplete; // method called on this object when the tween completes

    void start() override;
    TweenId tween() const { return tween_; }

private:
    TweenId tween_ = 0;
};

} // namespace engine
