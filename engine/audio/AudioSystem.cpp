/*
 * Joins a world's audio sources to one backend, one mixer and a cache of clips keyed by resource
 * path. Sources enter through add(), and lateUpdate() calls advance() on those still alive before
 * dropping the empty refs. clip() takes the length from the file's header and then hands the file
 * to the backend for its samples, so timing works even where nothing can sound.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/World.h"

namespace engine {

// A null backend is replaced by SilentBackend, so backend_ is set from here on and backend()
// dereferences it without a check.
AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioBackend> backend)
    : world_(world), backend_(backend ? std::move(backend) : std::make_unique<SilentBackend>()) {}

// A source may outlive this system; with voice_ at 0 its later stop() makes no backend call.
AudioSystem::~AudioSystem() {
    // Voices stop with the backend; decoded samples keep the device open until they are freed.
    for (auto& s : sources_)
        if (AudioSource* source = s.get())
            source->voice_ = 0;
}

bool AudioSystem::loadMixer(std::string_view resourcePath) {
    auto file = world_.resources().resolve(resourcePath, {".json"});
    if (!file) {
        log::error("Audio: no mixer '" + std::string(resourcePath) + "' (looked for " +
                   std::string(resourcePath) + ".json); using groups sound and music at 0 dB");
        return false;
    }
    std::vector<std::string> errors;
    bool ok = mixer_.load(*file, errors);
    for (const auto& e : errors)
        log::error("Audio mixer: " + e);
    return ok;
}

std::shared_ptr<const AudioClip> AudioSystem::clip(std::string_view path) {
    std::string key(path);
    if (auto it = clips_.find(key); it != clips_.end())
        return it->second;
    std::shared_ptr<AudioClip> made;
    if (auto file = world_.resources().resolve(path, {".wav"})) {
        std::string error;
        if (auto info = readWavInfo(*file, error)) {
            made = std::make_shared<AudioClip>();
            made->path = key;
            // Frames divided by rate: 88200 frames at 44100 Hz give 2 s. The clip is returned with
            // this length even if the backend cannot decode its samples.
            made->length = info->seconds();
            made->sampleRate = info->sampleRate;
            made->channels = info->channels;
            made->frames = info->frames;
            backend_->loadSample(*made, *file);
        } else {
            log::error("Audio: " + file->string() + ": " + error);
        }
    } else {
        log::error("Audio: no clip '" + key + "' (looked for " + key + ".wav)");
    }
    // Failures are stored too: the null entry makes the next request for this path return at once,
    // with no second search or log line.
    clips_[key] = made;
    return made;
}

double AudioSystem::now() const {
    return world_.time().unscaledTime;
}

void AudioSystem::add(AudioSource& source) {
    sources_.emplace_back(&source);
}

// Counts by the sources' own clocks, not by backend voices, so a source without a voice is
// included.
size_t AudioSystem::playingCount() const {
    return static_cast<size_t>(
        std::count_if(sources_.begin(), sources_.end(),
                      [](const Ref<AudioSource>& s) { return s && s->isPlaying(); }));
}

void AudioSystem::lateUpdate(World&) {
    // The count is taken once and the loop goes by index, so a source added during the pass would
    // wait for the next frame and a growing vector would not upset the loop. Erasing comes after
    // it for the same reason.
    size_t count = sources_.size();
    for (size_t i = 0; i < count; ++i)
        if (AudioSource* s = sources_[i].get())
            s->advance(*this);
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                  [](const Ref<AudioSource>& s) { return !s; }),
                   sources_.end());
}

} // namespace engine
