#pragma once
// An animator controller: named states, each playing one clip, and the state entered first.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // never null
    bool loop = false;
    float speed = 1; // multiplies the animator's speed
};

struct AnimatorController {
    std::string path; // the resource path it was loaded from
    std::vector<AnimatorState> states;
    size_t defaultState = 0;

    const AnimatorState* find(std::string_view name) const {
        for (const auto& s : states)
            if (s.name == name)
                return &s;
        return nullptr;
    }
};

} // namespace engine
