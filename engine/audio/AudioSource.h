#pragma once
// Plays one clip at a time through a mixer group. The source keeps its own clock on real time
// (like a hardware mixer it goes on at time scale 0, so music plays through the pause): a one-shot
// clip "is playing" from play() for exactly its length, with or without an audio device.

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Behaviour.h"

namespace engine {

struct AudioClip;
class AudioSystem;

class AudioSource : public Behaviour {
public:
    // The clip by resource path ("Sounds/clickBut" is Sounds/clickBut.wav), loaded when first
    // needed; or a clip loaded by code.
    const std::string& clipPath() const { return clipPath_; }
    void setClipPath(std::string path);
    void setClip(std::shared_ptr<const AudioClip> clip);
    std::shared_ptr<const AudioClip> clip(); // nullptr when none or missing

    float volume = 1;
    bool loop = false;
    bool playOnAwake = false; // play whenever the source becomes active and enabled
    std::string mixerGroup;   // "" plays at the source's own volume

    // Starts the clip from its beginning (again, when already playing). Without a clip nothing
    // plays.
    void play();
    void stop();
    bool isPlaying() const;
    float time() const; // seconds into the clip; 0 when stopped
    // volume x the group's gain (0 when the group is at -80 dB).
    float effectiveVolume() const;
    VoiceId voice() const { return voice_; } // the backend's voice while it sounds (0: none)

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class AudioSystem;
    AudioSystem* system() const;
    double elapsed() const;
    void advance(AudioSystem& system); // once a frame: loops, ends and the device's volume

    std::string clipPath_;
    std::shared_ptr<const AudioClip> clip_;
    bool clipResolved_ = true;
    bool playing_ = false;
    double startTime_ = 0; // real time when the current pass began
    VoiceId voice_ = 0;
    bool voiceLoops_ = false;
};

} // namespace engine
