#pragma once
// Clips and controllers by resource path, each file read once per world. A controller resource
// "Anim/Piggy/piggy" is the file Anim/Piggy/piggy.controller.json; a clip resource
// "Anim/Piggy/hru" is Anim/Piggy/hru.anim.json (a plain .json is accepted for both).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/AnimatorController.h"

namespace engine {

class Resources;

class AnimationLibrary {
public:
    explicit AnimationLibrary(Resources& resources) : resources_(resources) {}

    // nullptr (after logging why) when missing or unreadable; a controller without a single
    // usable state counts as unreadable.
    std::shared_ptr<const AnimatorController> controller(std::string_view path);
    std::shared_ptr<const AnimationClip> clip(std::string_view path);

private:
    Resources& resources_;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips_;
};

} // namespace engine
