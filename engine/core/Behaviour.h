#pragma once
// A script component: an enabled flag, the frame hooks, routines and calls by name.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace engine {

struct Collision2D;
class Collider2D;
struct PointerEventData;

class Behaviour : public Component {
public:
    bool isEnabled() const override { return enabled_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool hasStarted() const { return started_; }

    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}

    virtual void onCollisionEnter(const Collision2D&) {}
    virtual void onCollisionStay(const Collision2D&) {}
    virtual void onCollisionExit(const Collision2D&) {}
    virtual void onTriggerEnter(Collider2D&) {}
    virtual void onTriggerStay(Collider2D&) {}
    virtual void onTriggerExit(Collider2D&) {}

    // Pointer hooks; return true when handled (unhandled child presses reach the body's object).
    virtual bool onPointerDown() { return false; }
    virtual bool onPointerUp() { return false; }
    virtual bool onPointerUpAsButton() { return false; }
    virtual bool onPointerDrag() { return false; }

    // Routines: run now until their first wait; they end with this behaviour or its object's
    // deactivation.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Scheduled calls of a registered method by name, in scaled seconds.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float delay, float interval);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;

    // Calls a registered method of this behaviour by name; false when it has none.
    bool call(std::string_view method, const Value& arg = {});

private:
    bool enabled_ = true;
    bool started_ = false;
    uint8_t hooks_ = 0xff; // which of update, fixedUpdate, lateUpdate the class overrides
    friend class World;
    friend class SceneLoader;
    friend struct FrameHooks;
};

// Which per-frame hooks a behaviour class overrides, known when it is made: the frame skips the
// empty ones of Behaviour. A class whose hook cannot be seen (declared private, overloaded)
// counts as overriding it; behaviours made another way are called for every hook.
struct FrameHooks {
    enum : uint8_t { Update = 1, FixedUpdate = 2, LateUpdate = 4 };
    template <class T> static constexpr uint8_t of() {
        uint8_t h = 0;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
                      })
            h |= Update;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>;
                      })
            h |= FixedUpdate;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>;
                      })
            h |= LateUpdate;
        return h;
    }
    // Notes T's hooks on a component just made as a T (nothing for other components).
    template <class T> static void stamp(T& made) {
        if constexpr (std::is_base_of_v<Behaviour, T>)
            static_cast<Behaviour&>(made).hooks_ = of<T>();
    }
    static bool has(const Behaviour& b, uint8_t hook) { return (b.hooks_ & hook) != 0; }
};

} // namespace engine
