/*
 * Plays one state of a controller at a time on a GameObject. The controller is loaded on first
 * need and its default state entered; entering a state resolves the clip's tracks to objects and
 * writes the first pose at once. After that each step advances an unwrapped clock, writes the pose
 * for the new time, then fires the events the clock passed. Event handlers may re-enter play() or
 * setController(), so every entry or controller change raises playSerial_, and the code that
 * called the handler compares it to learn that its state is gone.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Handlers that keep entering states with entry events could loop for ever within one step;
// after this many entries the rest waits for the next frame.
constexpr int kMaxEntriesPerStep = 8;
// One long frame over a very short looping clip fires the events of this many loops at most.
constexpr long kMaxLoopsPerStep = 64;

// These properties live on the SpriteRenderer, so bind() looks the component up once per entry and
// applyPose() skips the track when there is none.
bool needsRenderer(AnimProperty p) {
    return p == AnimProperty::Color || p == AnimProperty::Alpha || p == AnimProperty::Sprite;
}

// Every key gives the track the same value, so it samples the same at any time: equal values
// interpolate to themselves (a + (b - a) * u with b == a adds a zero).
bool holdsOneValue(const AnimTrack& track) {
    // front() needs at least one key, which is why bind() tests for an empty list before calling
    // this.
    const AnimKey& first = track.keys.front();
    for (const AnimKey& k : track.keys) {
        switch (track.property) {
        case AnimProperty::Sprite:
            if (k.sprite != first.sprite)
                return false;
            break;
        case AnimProperty::Active:
            // Compares the flag and not the number, with the same 0.5 threshold as applyPose():
            // keys of 0.6 and 1 both mean active and count as one value.
            if ((k.value[0] > 0.5f) != (first.value[0] > 0.5f))
                return false;
            break;
        default:
            for (int i = 0; i < 4; ++i)
                if (!(k.value[i] == first.value[i]))
                    return false;
        }
    }
    return true;
}

} // namespace

// Drops everything that points into the old controller: state_ points into its states and the
// bindings hold keys of its clip. The raised serial stops a fireEvents() loop that is running when
// a handler calls this. Before awake() only the path is stored, and loading waits.
void Animator::setController(std::string path) {
    controllerPath_ = std::move(path);
    controller_.reset();
    controllerTried_ = false;
    state_ = nullptr;
    bindings_.clear();
    time_ = 0;
    entering_ = false;
    ++playSerial_;
    if (awake_)
        ensureController();
}

void Animator::awake() {
    awake_ = true;
    if (auto* system = world().system<AnimationSystem>())
        system->add(*this);
    else
        log::error("Animator on '" + gameObject().name() +
                   "': the world has no AnimationSystem (installAnimation); it will not play");
    // Returns at once if a play() before this point already loaded the controller, so the state it
    // chose is kept.
    ensureController();
}

// Loads the controller and enters its default state on the first successful call; later calls only
// report that it is there. So play() on a fresh animator enters the default state first and then
// the requested one.
bool Animator::ensureController() {
    if (controller_)
        return true;
    if (controllerTried_ || controllerPath_.empty())
        return false;
    // Set before the attempt, so a failing path is tried once and not on every frame;
    // setController() clears it for the next path.
    controllerTried_ = true;
    auto* system = world().system<AnimationSystem>();
    if (!system)
        return false;
    controller_ = system->library().controller(controllerPath_);
    if (!controller_)
        return false;
    enter(controller_->states[controller_->defaultState], 0);
    return true;
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    if (layer != 0 && layer != -1)
        warnOnce("layer", "Animator on '" + gameObject().name() + "': only layer 0 exists; layer " +
                              std::to_string(layer) + " plays on it");
    if (!ensureController()) {
        warnOnce("controller", "Animator on '" + gameObject().name() + "': no controller ('" +
                                   controllerPath_ + "'); play('" + std::string(state) +
                                   "') does nothing");
        return;
    }
    const AnimatorState* s = controller_->find(state);
    if (!s) {
        warnOnce("state:" + std::string(state), "Animator on '" + gameObject().name() +
                                                    "': controller '" + controllerPath_ +
                                                    "' has no state '" + std::string(state) + "'");
        return;
    }
    double length = s->clip->length;
    // Maps odd input to a finite time: NaN and negatives start at 0, and positive infinity becomes
    // 1, since an infinite clock would have no remainder for applyPose() to sample.
    double n = std::isnan(normalizedTime) || normalizedTime < 0 ? 0.0
               : std::isinf(normalizedTime)                     ? 1.0
                                                                : double(normalizedTime);
    bool loops = s->loop && length > 0;
    // A looping state keeps whole loops in its clock: 2.25 on a 2 second clip gives 4.5 s, posed
    // at 0.5 s. A one-shot is clamped, so 2.25 gives 2 s, its end.
    enter(*s, loops ? n * length : std::min(n, 1.0) * length);
}

// The state must belong to controller_, because only its address is kept. entering_ makes the next
// step() fire events at exactly this time instead of advancing.
void Animator::enter(const AnimatorState& state, double time) {
    state_ = &state;
    time_ = time;
    entering_ = true;
    ++playSerial_;
    bind();
    applyPose();
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

bool Animator::hasState(std::string_view state) const {
    return controller_ && controller_->find(state);
}

double Animator::clipLength() const {
    return state_ ? state_->clip->length : 0.0;
}

float Animator::currentClipLength() const {
    return static_cast<float>(clipLength());
}

// A clip of zero length never counts as looping, whatever its flag; this keeps applyPose() and
// fireEvents() from dividing by zero.
bool Animator::isLooping() const {
    return state_ && state_->loop && clipLength() > 0;
}

float Animator::normalizedTime() const {
    double length = clipLength();
    if (!state_)
        return 0;
    if (length <= 0)
        return 1;
    return static_cast<float>(time_ / length);
}

bool Animator::isFinished() const {
    return state_ && !isLooping() && time_ >= clipLength();
}

// Not a plain query: it may load the controller and so enter the default state. Clips are told
// apart by address, so two states sharing one clip give one entry, while different clips with
// equal names both appear.
std::vector<AnimatorClipInfo> Animator::clips() {
    std::vector<AnimatorClipInfo> out;
    if (!ensureController())
        return out;
    std::vector<const AnimationClip*> seen;
    for (const auto& s : controller_->states) {
        if (std::find(seen.begin(), seen.end(), s.clip.get()) != seen.end())
            continue;
        seen.push_back(s.clip.get());
        out.push_back({s.clip->name, s.clip->length});
    }
    return out;
}

// Rebuilds one binding per track, at the same index, which also discards values cached for the
// previous clip. Paths are resolved only here, so a child added later is found at the next entry.
// A missing child leaves an empty binding that applyPose() passes over.
void Animator::bind() {
    const AnimationClip& clip = *state_->clip;
    bindings_.assign(clip.tracks.size(), {});
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimTrack& track = clip.tracks[i];
        GameObject* object = &gameObject();
        if (!track.path.empty()) {
            Transform* t = transform().find(track.path);
            object = t ? &t->gameObject() : nullptr;
        }
        if (!object) {
            warnOnce("path:" + clip.name + ":" + track.path,
                     "Animator on '" + gameObject().name() + "': clip '" + clip.name +
                         "' keys a child '" + track.path + "' that does not exist");
            continue;
        }
        bindings_[i].object = object;
        bindings_[i].constant = !track.keys.empty() && holdsOneValue(track);
        if (needsRenderer(track.property)) {
            bindings_[i].renderer = object->getComponent<SpriteRenderer>();
            if (!bindings_[i].renderer)
                warnOnce("renderer:" + clip.name + ":" + track.path,
                         "Animator on '" + gameObject().name() + "': clip '" + clip.name +
                             "' keys the sprite of '" + object->name() +
                             "', which has no SpriteRenderer");
        }
    }
}

void Animator::sampleInto(Binding& b, const AnimTrack& track, float t) {
    if (b.sampled && (b.constant || b.at == t))
        return;
    if (track.property == AnimProperty::Sprite || track.property == AnimProperty::Active)
        b.key = &track.keyAt(t);
    else
        track.sample(t, b.value);
    b.at = t;
    b.sampled = true;
}

void Animator::applyPose() {
    if (!state_)
        return;
    double length = clipLength();
    // Wraps the clock only for sampling: 4.5 s in a 2 second loop samples 0.5 s, while a one-shot
    // holds its last pose.
    float t = static_cast<float>(isLooping() ? std::fmod(time_, length) : std::min(time_, length));
    const AnimationClip& clip = *state_->clip;
    for (size_t i = 0; i < clip.tracks.size() && i < bindings_.size(); ++i) {
        const AnimTrack& track = clip.tracks[i];
        GameObject* object = bindings_[i].object.get();
        if (!object)
            continue;
        // Only changed values are written: transforms count their changes (physics watches them).
        Transform& tr = object->transform();
        SpriteRenderer* sr = bindings_[i].renderer.get();
        Binding& b = bindings_[i];
        const float* v = b.value;
        switch (track.property) {
        case AnimProperty::Position: {
            sampleInto(b, track, t);
            Vec3 now = tr.localPosition();
            // A track with two components keeps the object's present z, so a 2D clip does not
            // disturb depth.
            Vec3 next{v[0], v[1], track.components > 2 ? v[2] : now.z};
            if (next != now)
                tr.setLocalPosition(next);
            break;
        }
        case AnimProperty::Rotation:
            sampleInto(b, track, t);
            if (v[0] != tr.localRotation())
                tr.setLocalRotation(v[0]);
            break;
        case AnimProperty::Scale: {
            sampleInto(b, track, t);
            Vec3 now = tr.localScale();
            Vec3 next{v[0], v[1], track.components > 2 ? v[2] : now.z};
            if (next != now)
                tr.setLocalScale(next);
            break;
        }
        case AnimProperty::Color:
            if (sr) {
                sampleInto(b, track, t);
                sr->color = {v[0], v[1], v[2], track.components > 3 ? v[3] : sr->color.a};
            }
            break;
        case AnimProperty::Alpha:
            if (sr) {
                sampleInto(b, track, t);
                sr->color.a = v[0];
            }
            break;
        case AnimProperty::Sprite:
            if (sr) {
                sampleInto(b, track, t);
                const std::string& sprite = b.key->sprite;
                if (sr->sprite() != sprite)
                    sr->setSprite(sprite);
            }
            break;
        case AnimProperty::Active: {
            sampleInto(b, track, t);
            bool active = b.key->value[0] > 0.5f;
            if (object->activeSelf() != active)
                object->setActive(active);
            break;
        }
        }
    }
}

// Each pass either fires the entry events of a new state or advances the current one. A further
// pass runs only if a handler entered another state, and that pass does not use dt, so the new
// state starts moving on the next frame.
void Animator::step(float dt) {
    if (!ensureController() || !state_)
        return;
    for (int pass = 0; pass < kMaxEntriesPerStep && state_; ++pass) {
        uint64_t serial = playSerial_;
        double from = time_;
        double to = time_;
        bool inclusive = entering_;
        if (entering_) {
            entering_ = false;
        } else {
            // The two speeds multiply: animator speed 1, state speed 2 and a dt of 0.1 s advance
            // the clock by 0.2 s.
            double rate = double(std::max(speed, 0.0f)) * double(std::max(state_->speed, 0.0f));
            to = from + double(dt) * rate;
            // Stopping exactly at the length lets an event at the very end fire once; the next
            // step finds to equal to from and only repeats the pose.
            if (!isLooping())
                to = std::min(to, clipLength());
            if (to <= from) {
                applyPose(); // frozen, but the animated properties stay the animator's
                return;
            }
        }
        time_ = to;
        applyPose();
        fireEvents(from, to, inclusive, serial);
        // A handler that entered another state gets that state's entry events now.
        if (serial == playSerial_ || !entering_ || !isActiveAndEnabled())
            return;
    }
}

void Animator::fireEvents(double from, double to, bool inclusive, uint64_t serial) {
    if (state_->clip->events.empty())
        return;
    double length = clipLength();
    bool loops = isLooping();
    // Loop numbers turn clip times into clock times. With length 2, from 1.5 and to 4.5, loops 0
    // to 2 are visited, and an event at 0.5 gives 0.5 (already passed), 2.5 and 4.5, of which the
    // last two fire.
    long firstLoop = loops ? static_cast<long>(std::floor(from / length)) : 0;
    long lastLoop = loops ? static_cast<long>(std::floor(to / length)) : 0;
    firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerStep);
    // The clip stays alive while its events run, even if a handler swaps the controller.
    std::shared_ptr<const AnimationClip> keep = state_->clip;
    for (long loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimEvent& e : keep->events) {
            double at = double(loop) * length + double(e.time);
            // Relies on events being sorted by time: once one lies beyond the step, so do the rest
            // of this loop's.
            if (at > to)
                break;
            // Leaving out the start unless entering keeps an event that fell exactly on the last
            // step's end from firing twice.
            if (at < from || (at == from && !inclusive))
                continue;
            int received = gameObject().sendMessage(e.method, e.arg);
            if (received == 0)
                warnOnce("event:" + e.method, "Animator on '" + gameObject().name() + "': clip '" +
                                                  keep->name + "' calls '" + e.method +
                                                  "', which no component of the object has");
            // Checked after every call, since the handler may have replaced state_ or disabled
            // this animator; the remaining events of the old state are dropped.
            if (playSerial_ != serial || !isActiveAndEnabled())
                return;
        }
    }
}

// Keys carry a prefix for the kind of problem and are kept for the animator's lifetime, even
// across setController(), so a fault met every frame logs one line.
void Animator::warnOnce(const std::string& key, const std::string& message) {
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end())
        return;
    warned_.push_back(key);
    log::warn(message);
}

} // namespace engine
