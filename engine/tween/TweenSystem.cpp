/*
 * Keeps a list of tweens and steps it once per afterUpdate. The public calls merely queue a tween
 * through add; its start value is read by begin once the delay is over, apply then writes a value
 * for each step, and complete makes the completion calls. Ending a tween in any way just sets its
 * finished flag, and the end of afterUpdate is the one place that removes entries, so callbacks
 * may add or cancel tweens while the list is being walked.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Held through unique_ptr so that its address stays put when a callback adds tweens and the vector
// reallocates; afterUpdate and complete hold references across such calls.
struct TweenSystem::Tween {
    TweenId id = 0;
    Kind kind = Kind::Move;
    Ref<GameObject> object;
    Vec3 value; // the target, or the punch amount
    float duration = 0;
    TweenOptions options;
    bool started = false;
    bool finished = false; // completed or cancelled: removed after this step
    double delayLeft = 0;
    double elapsed = 0; // in the current pass
    // Passes completed so far, counting from 0; its parity gives the direction of a ping-pong.
    int64_t pass = 0;
    // Read when the delay runs out. For a punch it is the rest pose, and end is the same value.
    Vec3 from;
    Vec3 end; // where a forward pass lands
};

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

// Splits the kinds into two groups, position and scale. World and local moves share a group, since
// both write the object's position.
bool TweenSystem::drivesPosition(Kind kind) {
    return kind == Kind::Move || kind == Kind::MoveLocal || kind == Kind::PunchPosition;
}

bool TweenSystem::isPunch(Kind kind) {
    return kind == Kind::PunchPosition || kind == Kind::PunchScale;
}

// Reads in the same space that apply writes for the kind. The object must still exist.
Vec3 TweenSystem::read(const Tween& t) {
    const Transform& tr = t.object->transform();
    switch (t.kind) {
    case Kind::Move:
        return tr.position();
    case Kind::MoveLocal:
    case Kind::PunchPosition:
        return tr.localPosition();
    case Kind::Scale:
    case Kind::PunchScale:
        return tr.localScale();
    }
    return {};
}

TweenId TweenSystem::add(Kind kind, GameObject& object, Vec3 value, float duration,
                         TweenOptions options) {
    auto t = std::make_unique<Tween>();
    t->id = nextId_++;
    t->kind = kind;
    t->object = &object;
    t->value = value;
    t->duration = std::max(duration, 0.0f);
    t->delayLeft = std::max(options.delay, 0.0f);
    t->options = std::move(options);
    // Taken now because t is null after the move below.
    TweenId id = t->id;
    tweens_.push_back(std::move(t));
    return id;
}

TweenId TweenSystem::moveTo(GameObject& o, Vec3 target, float duration, TweenOptions options) {
    return add(Kind::Move, o, target, duration, std::move(options));
}
TweenId TweenSystem::moveLocalTo(GameObject& o, Vec3 target, float duration, TweenOptions options) {
    return add(Kind::MoveLocal, o, target, duration, std::move(options));
}
TweenId TweenSystem::scaleTo(GameObject& o, Vec3 target, float duration, TweenOptions options) {
    return add(Kind::Scale, o, target, duration, std::move(options));
}
TweenId TweenSystem::punchPosition(GameObject& o, Vec3 amount, float duration,
                                   TweenOptions options) {
    return add(Kind::PunchPosition, o, amount, duration, std::move(options));
}
TweenId TweenSystem::punchScale(GameObject& o, Vec3 amount, float duration, TweenOptions options) {
    return add(Kind::PunchScale, o, amount, duration, std::move(options));
}

// Sets a flag rather than erasing, as this may be called from a completion call inside
// afterUpdate's loop. An unknown id does nothing.
void TweenSystem::cancel(TweenId id) {
    for (auto& t : tweens_)
        if (t->id == id)
            t->finished = true;
}

int TweenSystem::cancelAll(const GameObject& object) {
    int n = 0;
    for (auto& t : tweens_)
        if (!t->finished && t->object.get() == &object) {
            t->finished = true;
            ++n;
        }
    return n;
}

bool TweenSystem::isTweening(const GameObject& object) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<Tween>& t) {
        return !t->finished && t->object.get() == &object;
    });
}

// Also true while the tween waits out its delay or its object is inactive.
bool TweenSystem::isRunning(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<Tween>& t) {
        return t->id == id && !t->finished && t->object;
    });
}

size_t TweenSystem::count() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const std::unique_ptr<Tween>& t) { return !t->finished && t->object; }));
}

void TweenSystem::begin(Tween& t) {
    t.started = true;
    t.from = read(t);
    // Replace older tweens driving the same value; a punch over a punch keeps the first rest pose.
    for (auto& other : tweens_) {
        // Tweens still in their delay are left alone; they replace this one when their own turn to
        // start comes.
        if (other.get() == &t || other->finished || !other->started || other->object != t.object ||
            drivesPosition(other->kind) != drivesPosition(t.kind))
            continue;
        // The value just read may be mid-swing. With a rest pose of x 0 and the first punch now at
        // 0.3, the second would otherwise settle at 0.3.
        if (isPunch(t.kind) && other->kind == t.kind)
            t.from = other->from;
        other->finished = true;
    }
    t.end = isPunch(t.kind) ? t.from : t.value;
}

// Places the object at progress 0..1 of the given pass. Odd ping-pong passes run backwards: pass 1
// at progress 0.25 uses s = 0.75. The ends take the stored values directly, so no rounding from
// the curve is left over.
void TweenSystem::apply(Tween& t, int64_t pass, float progress) {
    bool forward = t.options.loop != LoopMode::PingPong || pass % 2 == 0;
    float s = forward ? progress : 1 - progress;
    Vec3 v;
    if (isPunch(t.kind)) {
        v = s <= 0 || s >= 1 ? t.from : t.from + t.value * ease(Ease::Punch, s);
    } else if (s >= 1) {
        v = t.options.ease == Ease::Punch ? t.from : t.end; // a punch curve ends where it began
    } else if (s <= 0) {
        v = t.from;
    } else {
        v = t.from + (t.end - t.from) * ease(t.options.ease, s);
    }
    Transform& tr = t.object->transform();
    switch (t.kind) {
    case Kind::Move:
        tr.setPosition(v);
        break;
    case Kind::MoveLocal:
    case Kind::PunchPosition:
        tr.setLocalPosition(v);
        break;
    case Kind::Scale:
    case Kind::PunchScale:
        tr.setLocalScale(v);
        break;
    }
}

void TweenSystem::complete(Tween& t) {
    // Set before the calls, so code they run already sees this tween as ended.
    t.finished = true;
    if (t.options.onComplete)
        t.options.onComplete();
    if (!t.options.onCompleteMethod.empty()) {
        // An empty target falls back to the tweened object, which may itself be gone after the
        // callback, hence the check.
        GameObject* target =
            t.options.onCompleteTarget ? t.options.onCompleteTarget.get() : t.object.get();
        if (target)
            target->sendMessage(t.options.onCompleteMethod);
    }
}

void TweenSystem::afterUpdate(World& world) {
    const Time& time = world.time();
    // Tweens started by completion calls begin stepping on the next frame.
    size_t count = tweens_.size();
    // Goes by index because completion calls may push to tweens_ and invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        Tween& t = *tweens_[i];
        if (t.finished)
            continue;
        if (!t.object) {
            t.finished = true;
            continue;
        }
        // Skipped before any time is counted, so the delay pauses as well.
        if (!t.object->activeInHierarchy())
            continue;
        double dt = t.options.ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
        if (!t.started) {
            t.delayLeft -= dt;
            if (t.delayLeft > 0)
                continue;
            // With a delay of 0.1 and frames of 0.04, the third frame leaves delayLeft at -0.02,
            // so the tween begins 0.02 in. Without a delay this is the whole frame.
            dt = -t.delayLeft; // the rest of the frame after the delay ran out
            begin(t);
        }
        // -1 stands for endless; a looping tween with loops 0 still makes one pass.
        int64_t passes = t.options.loop == LoopMode::None
                             ? 1
                             : (t.options.loops < 0 ? -1 : std::max(t.options.loops, 1));
        t.elapsed += dt;
        // Also keeps the divisions by duration below from dividing by zero. Two ping-pong passes
        // land on pass 1, which ends at the start value.
        if (t.duration <= 0) {
            // Nothing to show between the ends: land at once (an endless loop just stops).
            apply(t, passes > 0 ? passes - 1 : 0, 1);
            if (passes > 0)
                complete(t);
            t.finished = true;
            continue;
        }
        // elapsed counts from the current pass, so it is compared with the time of all passes
        // left. This comes before the wrap below, which would otherwise carry the last pass into
        // one too many.
        if (passes > 0 && t.elapsed >= double(t.duration) * double(passes - t.pass)) {
            apply(t, passes - 1, 1);
            complete(t);
            continue;
        }
        if (t.elapsed >= t.duration) {
            // A long frame may span several passes: with duration 0.5 and elapsed 1.2, pass grows
            // by 2 and 0.2 remains, a progress of 0.4. Counting them all keeps the ping-pong
            // direction right.
            auto whole = static_cast<int64_t>(std::floor(t.elapsed / t.duration));
            t.pass += whole;
            t.elapsed -= double(whole) * t.duration;
        }
        apply(t, t.pass, static_cast<float>(t.elapsed / t.duration));
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::unique_ptr<Tween>& t) { return t->finished; }),
                  tweens_.end());
}

} // namespace engine
