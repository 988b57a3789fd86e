/*
 * Hands routines and timed calls to the World, passing this behaviour along as their owner where
 * one is needed. What is handled here is the enabled flag and call(), which looks a method up by
 * name in the class info and runs it at once.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Stored before the world is told, so isEnabled() already gives the new value to whatever the
    // notification runs.
    enabled_ = enabled;
    world().componentEnabledChanged(*this);
}

RoutineId Behaviour::startRoutine(Routine routine) {
    return world().startRoutine(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineId id) {
    world().stopRoutine(id);
}

void Behaviour::stopAllRoutines() {
    world().stopRoutines(*this);
}

void Behaviour::invoke(std::string_view method, float delay) {
    world().invoke(*this, method, delay, -1);
}

void Behaviour::invokeRepeating(std::string_view method, float delay, float interval) {
    world().invoke(*this, method, delay, interval);
}

void Behaviour::cancelInvoke(std::string_view method) {
    world().cancelInvoke(*this, method);
}

void Behaviour::cancelInvoke() {
    world().cancelInvoke(*this, {});
}

bool Behaviour::isInvoking(std::string_view method) const {
    return world().isInvoking(*this, method);
}

bool Behaviour::call(std::string_view method, const Value& arg) {
    // GameObject::attach() stores whatever the registry finds, so a component of an unregistered
    // type has no class info and no methods to call by name.
    if (!classInfo())
        return false;
    const MethodInfo* m = classInfo()->findMethod(method);
    if (!m)
        return false;
    m->call(*this, arg);
    return true;
}

} // namespace engine
