#pragma once
// Plays the states of an animator controller on its object: clips key the object and its
// children, and their events call methods by name on this object (GameObject::sendMessage).
//
// Timing: a state entered during a frame starts at its entry time and first advances on the next
// frame (the frame's time elapsed before it was entered). Every event fires once when the state's
// time reaches or passes it, in time order, also when one long frame passes several; looping
// states fire their events again on every loop; an event exactly at the entry time fires on
// entry. Speeds below 0 count as 0.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

struct AnimatorController;
struct AnimatorState;
struct AnimationClip;
struct AnimKey;
struct AnimTrack;
class SpriteRenderer;

struct AnimatorClipInfo {
    std::string name;
    float length = 0; // seconds
};

class Animator : public Behaviour {
public:
    // The controller by resource path: "Anim/Sandbox/star" reads Anim/Sandbox/star.controller.json.
    const std::string& controller() const { return controllerPath_; }
    void setController(std::string path);

    float speed = 1;
    bool unscaledTime = false; // run on real time (menus in pause) instead of scaled time

    // Enters a state on layer 0 (the only layer; -1 means the same) at a normalised time
    // (0 start, 1 end; above 1 counts loops of a looping state). The pose is applied at once,
    // so play then speed = 0 shows that frame. An unknown state logs and changes nothing.
    void play(std::string_view state, int layer = 0, float normalizedTime = 0);
    // play(state) for calls by name ("playState"): a clip event can chain the next state.
    void playState(std::string state) { play(state); }

    const std::string& currentState() const; // "" before the controller has loaded
    bool hasState(std::string_view state) const;
    // Time in the current state over its clip's length; counts loops; 1 at a one-shot's end.
    float normalizedTime() const;
    float stateTime() const { return static_cast<float>(time_); } // seconds in the state
    float currentClipLength() const;
    bool isLooping() const;
    // A one-shot state has reached its end.
    bool isFinished() const;
    // Every clip the controller plays, once each, in state order.
    std::vector<AnimatorClipInfo> clips();

    void awake() override;

private:
    friend class AnimationSystem;
    struct Binding {
        Ref<GameObject> object;
        Ref<SpriteRenderer> renderer;
        // The track's value at `at` (sampled, or its key for sprite and active tracks), kept so
        // a pose at the same time (a frozen or finished state) or a track whose keys all hold
        // one value does not sample again; sampling is a function of the time alone.
        bool constant = false;
        bool sampled = false;
        float at = 0;
        float value[4] = {0, 0, 0, 0};
        const AnimKey* key = nullptr;
    };

    void step(float dt);
    bool ensureController();
    void enter(const AnimatorState& state, double time);
    void bind();
    void applyPose();
    // The binding's cached value brought to time t.
    static void sampleInto(Binding& b, const AnimTrack& track, float t);
    // Fires the events in (from, to] of the unwrapped state time ([from, to] on entry); stops
    // when a handler plays another state or switches this animator off.
    void fireEvents(double from, double to, bool inclusive, uint64_t serial);
    double clipLength() const;
    void warnOnce(const std::string& key, const std::string& message);

    std::string controllerPath_;
    std::shared_ptr<const AnimatorController> controller_;
    bool controllerTried_ = false;
    bool awake_ = false;
    const AnimatorState* state_ = nullptr;
    double time_ = 0;       // seconds since the state's start, not wrapped by loops
    bool entering_ = false; // entered since the last step: fire entry events, do not advance
    uint64_t playSerial_ = 0;
    std::vector<Binding> bindings_; // one per track of the current clip
    std::vector<std::string> warned_;
};

} // namespace engine
