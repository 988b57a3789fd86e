/*
 * Copies the component's fields into TweenOptions once, when the object starts, and asks the
 * world's TweenSystem for the matching tween. Later changes to the fields do not reach the running
 * tween, which is known afterwards by its id alone.
 */
#include "engine/tween/TweenOnStart.h"

#include "engine/Log.h"
#include "engine/core/World.h"

namespace engine {

void TweenOnStart::start() {
    auto* tweens = world().system<TweenSystem>();
    // The system is looked up, not added, so installTweens has to run first; otherwise tween()
    // stays 0.
    if (!tweens) {
        log::error("TweenOnStart on '" + gameObject().name() +
                   "': the world has no TweenSystem (installTweens)");
        return;
    }
    TweenOptions options;
    options.ease = easing;
    options.delay = delay;
    options.loop = loop;
    options.loops = loops;
    options.ignoreTimeScale = ignoreTimeScale;
    options.onCompleteMethod = onComplete;
    GameObject& o = gameObject();
    Vec3 to = target;
    switch (kind) {
    case Kind::Move:
        // A relative target is fixed here, before the delay: at x 2 with target 3 it is 5, even if
        // the object moves while waiting.
        tween_ = tweens->moveTo(o, relative ? transform().position() + to : to, duration, options);
        break;
    case Kind::MoveLocal:
        tween_ = tweens->moveLocalTo(o, relative ? transform().localPosition() + to : to, duration,
                                     options);
        break;
    case Kind::Scale: {
        Vec3 now = transform().localScale();
        if (relative)
            to = now + to;
        else if (to.z == 0)
            to.z = now.z; // a scale written [x, y] keeps the object's z
        tween_ = tweens->scaleTo(o, to, duration, options);
        break;
    }
    // Punches pass the target on as the amount; relative plays no part.
    case Kind::Punch:
        tween_ = tweens->punchPosition(o, to, duration, options);
        break;
    case Kind::PunchScale:
        tween_ = tweens->punchScale(o, to, duration, options);
        break;
    }
}

} // namespace engine
