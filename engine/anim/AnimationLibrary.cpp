/*
 * Turns resource paths into shared, read-only clips and controllers, reading a file on the first
 * request and answering later ones from two maps. Loading a controller fetches its clips through
 * the same clip cache, so states naming the same path share one clip. Failures are stored as null
 * too, so a bad path is logged once and not read again.
 */
#include "engine/anim/AnimationLibrary.h"

#include "engine/Log.h"
#include "engine/anim/AnimationFiles.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {

std::string lastName(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

std::shared_ptr<const AnimationClip> AnimationLibrary::clip(std::string_view path) {
    std::string key(path);
    if (auto it = clips_.find(key); it != clips_.end())
        return it->second;
    std::shared_ptr<const AnimationClip> loaded;
    if (auto file = resources_.resolve(path, {".anim.json", ".json"})) {
        ClipFileResult r = readClipFile(*file, lastName(path));
        for (const auto& e : r.errors)
            log::error("Animation clip: " + e);
        loaded = r.clip;
    } else {
        log::error("Animation clip: no clip '" + key + "' (looked for " + key + ".anim.json)");
    }
    clips_[key] = loaded;
    return loaded;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::controller(std::string_view path) {
    std::string key(path);
    if (auto it = controllers_.find(key); it != controllers_.end())
        return it->second;
    std::shared_ptr<AnimatorController> made;
    if (auto file = resources_.resolve(path, {".controller.json", ".json"})) {
        ControllerFileResult r = readControllerFile(*file);
        for (const auto& e : r.errors)
            log::error("Animator controller: " + e);
        if (r.loaded) {
            made = std::make_shared<AnimatorController>();
            made->path = key;
            for (auto& s : r.states) {
                // An inline clip wins over the path and does not enter the clip cache.
                std::shared_ptr<const AnimationClip> c =
                    s.inlineClip ? s.inlineClip : clip(s.clipPath);
                if (!c) {
                    log::error("Animator controller: " + file->string() + ": state '" + s.name +
                               "' has no clip and is left out");
                    continue;
                }
                // Only 1 forces looping on and a negative value defers to the clip; 0 turns it
                // off.
                bool loop = s.loop < 0 ? c->loop : s.loop == 1;
                // The size before the push is the index this state is about to get, so dropped
                // states do not upset it: if the first of two is dropped, a default second gets 0.
                // With no match the index stays 0, the first kept state.
                if (s.name == r.defaultState)
                    made->defaultState = made->states.size();
                made->states.push_back({s.name, std::move(c), loop, s.speed});
            }
            // Animator enters states[defaultState] without a check, so an empty controller must
            // not be handed out.
            if (made->states.empty()) {
                log::error("Animator controller: " + file->string() + " has no usable state");
                made.reset();
            }
        }
    } else {
        log::error("Animator controller: no controller '" + key + "' (looked for " + key +
                   ".controller.json)");
    }
    controllers_[key] = made;
    return made;
}

} // namespace engine
