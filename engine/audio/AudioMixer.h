#pragma once
// The audio mixer: named groups with levels in decibels, set through exposed parameter names.
// A source's effective volume is its own volume times its group's gain; -80 dB and below is
// silence. The game's mixer is the resource "MyAudioMixer" (data/resources/MyAudioMixer.json).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer {
public:
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    // Groups "sound" and "music", parameters "soundsValume" and "musicValume", all at 0 dB:
    // what the game's mixer file holds, for when it cannot be read.
    static AudioMixer standard();
    // Replaces this mixer with the file's; false (and `errors`) when the file is unusable.
    bool load(const std::filesystem::path& file, std::vector<std::string>& errors);

    const std::string& name() const { return name_; }
    bool hasGroup(std::string_view group) const;
    std::vector<std::string> groupNames() const;

    // Exposed parameters; false when the mixer has no such parameter. Levels are clamped to
    // -80..20 dB.
    bool setFloat(std::string_view parameter, float decibels);
    bool getFloat(std::string_view parameter, float& decibels) const;

    float groupLevel(std::string_view group) const; // dB; 0 for "" (no group) and unknown groups
    float groupGain(std::string_view group) const;  // linear, 0 when silent
    static float decibelsToGain(float decibels);

private:
    struct Group {
        std::string name;
        float level = 0;
    };
    struct Parameter {
        std::string name;
        size_t group = 0;
    };
    const Group* findGroup(std::string_view name) const;
    const Parameter* findParameter(std::string_view name) const;

    std::string name_ = "MyAudioMixer";
    std::vector<Group> groups_;
    std::vector<Parameter> parameters_;
};

} // namespace engine
