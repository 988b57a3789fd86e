#pragma once
// A script component: an enabled flag, the frame hooks, routines and calls by name.

#include <string>
#include <string_view>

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
    friend class World;
    friend class SceneLoader;
};

} // namespace engine
