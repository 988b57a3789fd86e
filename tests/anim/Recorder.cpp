/*
 * Registers the Recorder component and its methods by name, so that objects can add it and events
 * or tween completions can call it. Every handler stores its argument, and one then plays another
 * animator state from inside the call.
 */
#include "AnimTestWorld.h"

#include "engine/anim/Animator.h"

namespace anim_test {

void registerRecorder(engine::Registry& registry) {
    using engine::Value;
    registry.add<Recorder>("Recorder")
        .method("onMark", std::function<void(Recorder&, const Value&)>(
                              [](Recorder& r, const Value& v) { r.record("onMark", v); }))
        .method("onDone", std::function<void(Recorder&, const Value&)>(
                              [](Recorder& r, const Value& v) { r.record("onDone", v); }))
        .method("jumpToSecond",
                std::function<void(Recorder&, const Value&)>([](Recorder& r, const Value& v) {
                    r.record("jumpToSecond", v);
                    // Runs while the animator is still delivering the event. The object must have
                    // an Animator, as the result is used unchecked.
                    r.gameObject().getComponent<engine::Animator>()->play(r.jumpTarget);
                }));
}

} // namespace anim_test
