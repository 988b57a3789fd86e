#pragma once
// An animation clip: tracks that key properties of the animator's object or its children, and
// events that call methods by name at marked times.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

enum class AnimProperty {
    Position, // local position (x, y) or (x, y, z)
    Rotation, // local rotation about z, degrees
    Scale,    // local scale (x, y) or (x, y, z)
    Color,    // the SpriteRenderer's tint (r, g, b) or (r, g, b, a)
    Alpha,    // the SpriteRenderer's alpha alone
    Sprite,   // the SpriteRenderer's sprite path, stepped
    Active,   // the object's active flag, stepped
};

enum class Interpolation { Linear, Step, Smooth };

struct AnimKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0};
    std::string sprite; // sprite tracks only
};

struct AnimTrack {
    std::string path; // child path from the animator's object; "" is the object itself
    AnimProperty property = AnimProperty::Position;
    Interpolation interpolation = Interpolation::Linear;
    int components = 1;        // how many of a key's values the track writes
    std::vector<AnimKey> keys; // sorted by time, at least one

    // The interpolated value at time t; the first or last key outside the keyed span.
    void sample(float t, float out[4]) const;
    // The last key at or before t (the first key before the keyed span).
    const AnimKey& keyAt(float t) const;
};

struct AnimEvent {
    float time = 0;
    std::string method;
    Value arg; // none, int, float or string
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false; // a state may override it
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events; // sorted by time; equal times keep file order
};

} // namespace engine
