/*
 * Keeps group levels in decibels and turns them into linear gains. load() fills the groups and the
 * exposed parameters from JSON; setFloat() and getFloat() then reach a level through its
 * parameter, and groupGain() converts it. A parameter stores its group's index in groups_, so the
 * two lists are replaced together and the groups must not be reordered on their own.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/scene/Json.h"

namespace engine {

AudioMixer AudioMixer::standard() {
    AudioMixer m;
    m.groups_ = {{"sound", 0}, {"music", 0}};
    m.parameters_ = {{"soundsValume", 0}, {"musicValume", 1}};
    return m;
}

// Everything is read into a local mixer that replaces this one only at the end, so a false return
// leaves the current levels untouched. A bad group or parameter is reported and skipped, and the
// load still returns true as long as one group remains.
bool AudioMixer::load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    const std::string where = file.string() + ": ";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(where + "cannot be opened");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    Json j;
    try {
        j = Json::parse(text.str());
    } catch (const std::exception& e) {
        errors.push_back(where + "not valid JSON: " + e.what());
        return false;
    }
    if (!j.is_object() || !j.contains("groups") || !j["groups"].is_array()) {
        errors.push_back(where + "/: expected a mixer {\"groups\": [...], \"exposed\": {...}}");
        return false;
    }
    AudioMixer m;
    if (j.contains("name") && j["name"].is_string())
        m.name_ = j["name"].get<std::string>();
    const Json& groups = j["groups"];
    for (size_t i = 0; i < groups.size(); ++i) {
        const Json& g = groups[i];
        std::string ptr = "/groups/" + std::to_string(i);
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string()) {
            errors.push_back(where + ptr + ": expected a group {\"name\": ..., \"level\": dB}");
            continue;
        }
        Group group{g["name"].get<std::string>(), 0};
        if (m.findGroup(group.name)) {
            errors.push_back(where + ptr + "/name: a group '" + group.name + "' comes earlier");
            continue;
        }
        // A missing or non-numeric level stays at 0 dB; numbers are clamped, so -100 becomes -80.
        if (g.contains("level")) {
            if (g["level"].is_number())
                group.level = std::clamp(g["level"].get<float>(), kSilentDb, kMaxDb);
            else
                errors.push_back(where + ptr + "/level: expected a number of decibels");
        }
        m.groups_.push_back(std::move(group));
    }
    if (j.contains("exposed")) {
        if (!j["exposed"].is_object()) {
            errors.push_back(where + "/exposed: expected {\"parameter\": \"group\", ...}");
        } else {
            for (auto& [param, groupName] : j["exposed"].items()) {
                const Json& group = groupName; // a plain name the lambda can capture (clang 14)
                std::string ptr = "/exposed/" + param;
                // The groups are complete by now, so the position found stays valid. A value that
                // is not a string matches nothing and gets the same error as an unknown name.
                auto it = std::find_if(m.groups_.begin(), m.groups_.end(), [&](const Group& g) {
                    return group.is_string() && g.name == group.get<std::string>();
                });
                if (it == m.groups_.end()) {
                    errors.push_back(where + ptr + ": expected the name of one of the groups");
                    continue;
                }
                m.parameters_.push_back(
                    {param, static_cast<size_t>(std::distance(m.groups_.begin(), it))});
            }
        }
    }
    if (m.groups_.empty()) {
        errors.push_back(where + "/groups: expected at least one group");
        return false;
    }
    *this = std::move(m);
    return true;
}

const AudioMixer::Group* AudioMixer::findGroup(std::string_view name) const {
    for (const auto& g : groups_)
        if (g.name == name)
            return &g;
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::findParameter(std::string_view name) const {
    for (const auto& p : parameters_)
        if (p.name == name)
            return &p;
    return nullptr;
}

bool AudioMixer::hasGroup(std::string_view group) const {
    return findGroup(group) != nullptr;
}

std::vector<std::string> AudioMixer::groupNames() const {
    std::vector<std::string> out;
    for (const auto& g : groups_)
        out.push_back(g.name);
    return out;
}

// NaN is refused here because clamp would let it through into the level. Two parameters may name
// the same group, and then both set one level.
bool AudioMixer::setFloat(std::string_view parameter, float decibels) {
    const Parameter* p = findParameter(parameter);
    if (!p || std::isnan(decibels))
        return false;
    groups_[p->group].level = std::clamp(decibels, kSilentDb, kMaxDb);
    return true;
}

// On an unknown parameter, decibels keeps the caller's value.
bool AudioMixer::getFloat(std::string_view parameter, float& decibels) const {
    const Parameter* p = findParameter(parameter);
    if (!p)
        return false;
    decibels = groups_[p->group].level;
    return true;
}

float AudioMixer::groupLevel(std::string_view group) const {
    const Group* g = findGroup(group);
    return g ? g->level : 0.0f;
}

// Every 20 dB is a factor of 10: -20 gives 0.1, 0 gives 1 and the 20 dB cap gives 10. The silence
// limit returns exactly 0, where the formula would leave 0.0001.
float AudioMixer::decibelsToGain(float decibels) {
    if (decibels <= kSilentDb)
        return 0;
    return std::pow(10.0f, std::min(decibels, kMaxDb) / 20.0f);
}

// The 0 dB reported for an unknown or empty group name becomes a gain of 1 here, so such a name
// leaves the volume unchanged.
float AudioMixer::groupGain(std::string_view group) const {
    return decibelsToGain(groupLevel(group));
}

} // namespace engine
