/*
 * Carries one argument of varying type and reads it back as the type the receiver wants. Bools,
 * ints and floats convert into one another; other contents, including text that looks like a
 * number, give false, 0 or an empty string.
 */
#pragma once
// A loosely typed argument for calls by name: broadcasts, messages, animation events, UI bindings.

#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

using Value = std::variant<std::monostate, bool, int, float, std::string, Vec3, GameObject*>;

inline bool valueAsBool(const Value& v) {
    if (auto b = std::get_if<bool>(&v))
        return *b;
    if (auto i = std::get_if<int>(&v))
        return *i != 0;
    if (auto f = std::get_if<float>(&v))
        return *f != 0;
    return false;
}
// Floats are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
inline int valueAsInt(const Value& v) {
    if (auto i = std::get_if<int>(&v))
        return *i;
    if (auto f = std::get_if<float>(&v))
        return static_cast<int>(*f);
    if (auto b = std::get_if<bool>(&v))
        return *b ? 1 : 0;
    return 0;
}
inline float valueAsFloat(const Value& v) {
    if (auto f = std::get_if<float>(&v))
        return *f;
    if (auto i = std::get_if<int>(&v))
        return static_cast<float>(*i);
    if (auto b = std::get_if<bool>(&v))
        return *b ? 1.0f : 0.0f;
    return 0;
}
// Numbers are not formatted; only a stored string comes back.
inline std::string valueAsString(const Value& v) {
    if (auto s = std::get_if<std::string>(&v))
        return *s;
    return {};
}

} // namespace engine
