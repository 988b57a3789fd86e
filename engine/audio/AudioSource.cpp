/*
 * Runs one clip against a clock of unscaled world time and treats the backend voice as an optional
 * companion to that state. play() stamps the start time and asks the backend for a voice;
 * advance(), called from AudioSystem::lateUpdate(), then ends or wraps the pass and pushes the
 * current volume. Whether the source counts as playing rests on playing_, the clip's length and
 * the clock, so voice_ may stay 0 throughout. Changing the clip or disabling the source goes
 * through stop() first.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem* AudioSource::system() const {
    return world().system<AudioSystem>();
}

// Only records the path; clip() does the loading when it is next called. An empty path counts as
// already resolved, so clip() then returns null without a lookup or an error.
void AudioSource::setClipPath(std::string path) {
    stop();
    clipPath_ = std::move(path);
    clip_.reset();
    clipResolved_ = clipPath_.empty();
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    stop();
    clip_ = std::move(clip);
    clipPath_ = clip_ ? clip_->path : std::string();
    clipResolved_ = true;
}

std::shared_ptr<const AudioClip> AudioSource::clip() {
    if (!clipResolved_) {
        // Set before the lookup, so a failed load is not tried again by this source until
        // setClipPath() is called.
        clipResolved_ = true;
        if (AudioSystem* s = system())
            clip_ = s->clip(clipPath_);
        else
            log::error("AudioSource on '" + gameObject().name() +
                       "': the world has no AudioSystem (installAudio); no clip loads");
    }
    return clip_;
}

double AudioSource::elapsed() const {
    return world().time().unscaledTime - startTime_;
}

void AudioSource::play() {
    // Comes before the checks below: a repeated play() replaces the old voice instead of layering
    // a second one, and a play() that fails leaves the source stopped.
    stop();
    std::shared_ptr<const AudioClip> c = clip();
    if (!c)
        return;
    if (!isActiveAndEnabled()) {
        log::warn("AudioSource on '" + gameObject().name() +
                  "': cannot play while inactive or disabled");
        return;
    }
    playing_ = true;
    startTime_ = world().time().unscaledTime;
    if (AudioSystem* s = system()) {
        voice_ = s->backend().play(*c, loop, effectiveVolume());
        // Remembers how the voice was started, because the public loop field can change while it
        // sounds; advance() compares the two.
        voiceLoops_ = loop;
    }
}

void AudioSource::stop() {
    if (voice_)
        if (AudioSystem* s = system())
            s->backend().stop(voice_);
    voice_ = 0;
    playing_ = false;
}

bool AudioSource::isPlaying() const {
    // A clip of zero length never counts as playing, even when looping, which also keeps time()
    // from taking a remainder by zero.
    if (!playing_ || !clip_ || clip_->length <= 0)
        return false;
    return loop || elapsed() < clip_->length;
}

float AudioSource::time() const {
    if (!isPlaying())
        return 0;
    double t = elapsed();
    // advance() wraps the clock once a frame, so between wraps the elapsed time can pass the
    // length: 2.5 s into a looping 2 s clip reads as 0.5.
    return static_cast<float>(loop ? std::fmod(t, clip_->length) : t);
}

float AudioSource::effectiveVolume() const {
    float gain = 1;
    if (AudioSystem* s = system())
        gain = s->mixer().groupGain(mixerGroup);
    return std::clamp(volume, 0.0f, 1.0f) * gain;
}

void AudioSource::advance(AudioSystem& system) {
    if (!playing_)
        return;
    AudioBackend& backend = system.backend();
    double length = clip_ ? clip_->length : 0;
    double t = elapsed();
    if (!isPlaying()) {
        // A one-shot ran its length. Its voice finishes on its own unless it was started looping.
        playing_ = false;
        if (voice_) {
            if (voiceLoops_)
                backend.stop(voice_);
            else
                backend.release(voice_);
        }
        voice_ = 0;
        return;
    }
    if (loop && t >= length) {
        // Moves the start on by whole passes and keeps the remainder: with a 2 s clip and 5 s
        // elapsed it adds 4, leaving 1 s. If loop is switched off later, just the current pass is
        // left to finish.
        startTime_ += std::floor(t / length) * length;
        if (!voiceLoops_) {
            // Looping was switched on during a one-shot: go on with a looping voice.
            if (voice_)
                backend.release(voice_);
            voice_ = backend.play(*clip_, true, effectiveVolume());
            voiceLoops_ = true;
        }
    }
    if (voice_)
        backend.setGain(voice_, effectiveVolume());
}

void AudioSource::awake() {
    if (AudioSystem* s = system())
        s->add(*this);
    else
        log::error("AudioSource on '" + gameObject().name() +
                   "': the world has no AudioSystem (installAudio); it stays silent");
}

void AudioSource::onEnable() {
    if (playOnAwake)
        play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
}

} // namespace engine
