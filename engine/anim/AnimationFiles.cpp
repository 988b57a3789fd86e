/*
 * Turns clip and controller JSON files into animation data, gathering faults as text instead of
 * throwing them at the caller. Both entry points parse the file with readJson and pass clip
 * objects to a ClipReader, which checks each part and appends to the result's error list. A faulty
 * part is mostly left out or keeps its default while reading goes on, so one pass can report
 * several mistakes and a result may hold both data and errors. Faults name their place by a JSON
 * pointer, which is built up as the reading goes deeper.
 */
#include "engine/anim/AnimationFiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/scene/Json.h"

namespace engine {

namespace {

// Escapes the key as JSON Pointer requires, since a bare slash would read as another level: base
// "/states/0" with key "a/b" gives "/states/0/a~1b".
std::string keyPointer(const std::string& base, std::string_view key) {
    std::string out = base + "/";
    for (char c : key)
        out += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    return out;
}

std::string indexPointer(const std::string& base, size_t index) {
    return base + "/" + std::to_string(index);
}

// On failure `error` is filled and the result is false; the parser's exception stops here, so
// callers only have the return value to check.
bool readJson(const std::filesystem::path& file, Json& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be opened";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        out = Json::parse(text.str());
    } catch (const std::exception& e) {
        error = file.string() + ": not valid JSON: " + e.what();
        return false;
    }
    return true;
}

// Reads one clip (from its own file or written inside a controller) and collects its faults.
class ClipReader {
public:
    // Keeps a reference to the caller's list, which must outlive the reader. The frame rate is
    // also kept between calls, so each clip is given a fresh reader.
    ClipReader(std::string file, std::vector<std::string>& errors)
        : file_(std::move(file)), errors_(errors) {}

    // Returns null only when `j` is not an object. Other faults still yield a clip, so callers
    // must look at the errors too. `ptr` is the clip's place in the file, empty for the root, and
    // `name` holds unless the clip gives its own.
    std::shared_ptr<AnimationClip> read(const Json& j, const std::string& ptr, std::string name) {
        if (!j.is_object()) {
            fault(ptr, "expected a clip object {\"length\": ..., \"tracks\": [...], ...}");
            return nullptr;
        }
        auto clip = std::make_shared<AnimationClip>();
        clip->name = std::move(name);
        if (j.contains("name")) {
            if (j["name"].is_string())
                clip->name = j["name"].get<std::string>();
            else
                fault(keyPointer(ptr, "name"), "expected a string");
        }
        // Has to come before the length, tracks and events, because their frame numbers are
        // divided by this rate. The lower bound keeps that division away from zero, and a refused
        // value leaves the rate at its default.
        if (j.contains("frameRate")) {
            if (j["frameRate"].is_number() && j["frameRate"].get<double>() >= 0.01 &&
                j["frameRate"].get<double>() <= 1000)
                frameRate_ = j["frameRate"].get<float>();
            else
                fault(keyPointer(ptr, "frameRate"), "expected a number in [0.01, 1000]");
        }
        // Set only by a valid length, so a refused one is treated like a missing one and the end
        // is worked out from the keys and events. "length" wins over "frames"; 30 frames at a rate
        // of 60 make 0.5 s.
        bool hasLength = false;
        if (j.contains("length")) {
            hasLength = readNonNegative(j["length"], keyPointer(ptr, "length"), clip->length);
        } else if (j.contains("frames")) {
            float frames = 0;
            hasLength = readNonNegative(j["frames"], keyPointer(ptr, "frames"), frames);
            clip->length = frames / frameRate_;
        }
        if (j.contains("loop")) {
            if (j["loop"].is_boolean())
                clip->loop = j["loop"].get<bool>();
            else
                fault(keyPointer(ptr, "loop"), "expected true or false");
        }
        if (j.contains("tracks"))
            readList(j["tracks"], keyPointer(ptr, "tracks"),
                     [&](const Json& t, const std::string& p) { readTrack(*clip, t, p); });
        // Without a length the clip ends at its last key or event.
        if (!hasLength)
            for (const auto& t : clip->tracks)
                clip->length = std::max(clip->length, t.keys.back().time);
        // Read after the tracks, because an event may extend a clip that states no length: last
        // key at 1 s and an event at 1.5 s give 1.5 s.
        if (j.contains("events")) {
            float lastEvent = 0;
            readList(
                j["events"], keyPointer(ptr, "events"),
                [&](const Json& e, const std::string& p) { readEvent(*clip, e, p, hasLength); });
            // Takes the maximum, not the last element, as the events are not sorted yet.
            for (const auto& e : clip->events)
                lastEvent = std::max(lastEvent, e.time);
            if (!hasLength)
                clip->length = std::max(clip->length, lastEvent);
        }
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
        return clip;
    }

private:
    // Hands each element to `each` with its own indexed pointer. Anything but an array is one
    // fault and no calls.
    template <class F> void readList(const Json& j, const std::string& ptr, F each) {
        if (!j.is_array()) {
            fault(ptr, "expected an array");
            return;
        }
        for (size_t i = 0; i < j.size(); ++i)
            each(j[i], indexPointer(ptr, i));
    }

    bool readNonNegative(const Json& j, const std::string& ptr, float& out) {
        // The range test is negated as a whole so that a NaN would be refused too. `out` is
        // untouched on failure.
        if (!j.is_number() || !(j.get<double>() >= 0 && j.get<double>() <= kMaxKeyValue)) {
            fault(ptr, "expected a number in [0, 1000000]");
            return false;
        }
        out = j.get<float>();
        return true;
    }

    // "t" in seconds or "frame" at the clip's frame rate.
    bool readTime(const Json& j, const std::string& ptr, float& out) {
        // "t" takes precedence, and a bad "t" is a fault even when a usable "frame" stands beside
        // it. Frame 15 at a rate of 60 becomes 0.25 s.
        if (j.contains("t"))
            return readNonNegative(j["t"], keyPointer(ptr, "t"), out);
        if (j.contains("frame")) {
            float frame = 0;
            if (!readNonNegative(j["frame"], keyPointer(ptr, "frame"), frame))
                return false;
            out = frame / frameRate_;
            return true;
        }
        fault(ptr, "expected a time \"t\" (seconds) or \"frame\"");
        return false;
    }

    // Names must match exactly, including case; `out` is untouched when none does.
    static bool parseProperty(const std::string& s, AnimProperty& out) {
        static const std::pair<const char*, AnimProperty> names[] = {
            {"position", AnimProperty::Position}, {"rotation", AnimProperty::Rotation},
            {"scale", AnimProperty::Scale},       {"color", AnimProperty::Color},
            {"alpha", AnimProperty::Alpha},       {"sprite", AnimProperty::Sprite},
            {"active", AnimProperty::Active}};
        for (auto& [name, p] : names)
            if (s == name) {
                out = p;
                return true;
            }
        return false;
    }

    // A bad path, property or key list drops the whole track, while a bad interpolation or a
    // single bad key costs only itself. The track joins the clip at the very end, so a half-read
    // one never gets in.
    void readTrack(AnimationClip& clip, const Json& j, const std::string& ptr) {
        if (!j.is_object()) {
            fault(ptr, "expected a track {\"path\": ..., \"property\": ..., \"keys\": [...]}");
            return;
        }
        AnimTrack track;
        if (j.contains("path")) {
            if (!j["path"].is_string()) {
                fault(keyPointer(ptr, "path"),
                      "expected a child path string (\"\" for the object)");
                return;
            }
            track.path = j["path"].get<std::string>();
        }
        if (!j.contains("property") || !j["property"].is_string() ||
            !parseProperty(j["property"].get<std::string>(), track.property)) {
            fault(keyPointer(ptr, "property"),
                  "expected one of position, rotation, scale, color, alpha, sprite, active");
            return;
        }
        // A sprite path or an on/off flag has nothing between two keys, so these properties accept
        // only "step" and stay stepped even after a fault.
        bool stepped =
            track.property == AnimProperty::Sprite || track.property == AnimProperty::Active;
        track.interpolation = stepped ? Interpolation::Step : Interpolation::Linear;
        if (j.contains("interpolation")) {
            const Json& m = j["interpolation"];
            std::string s = m.is_string() ? m.get<std::string>() : "";
            if (s == "linear" && !stepped)
                track.interpolation = Interpolation::Linear;
            else if (s == "smooth" && !stepped)
                track.interpolation = Interpolation::Smooth;
            else if (s == "step")
                track.interpolation = Interpolation::Step;
            else
                fault(keyPointer(ptr, "interpolation"),
                      stepped ? "expected \"step\" (this property is always stepped)"
                              : "expected \"linear\", \"smooth\" or \"step\"");
        }
        if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) {
            fault(keyPointer(ptr, "keys"), "expected a non-empty array of keys");
            return;
        }
        // Minus one means that no key has been accepted yet. The first accepted key fixes the
        // number of values and later ones must match it: after a position of [1, 2], a key of [1,
        // 2, 3] is refused.
        track.components = -1;
        const Json& keys = j["keys"];
        for (size_t i = 0; i < keys.size(); ++i) {
            std::string kptr = indexPointer(keyPointer(ptr, "keys"), i);
            AnimKey key;
            int count = 0;
            if (!keys[i].is_object()) {
                fault(kptr, "expected a key {\"t\": seconds, \"value\": ...}");
                continue;
            }
            if (!readTime(keys[i], kptr, key.time))
                continue;
            if (!keys[i].contains("value") ||
                !readValue(track.property, keys[i]["value"], keyPointer(kptr, "value"), key, count))
                continue;
            if (track.components >= 0 && count != track.components) {
                fault(keyPointer(kptr, "value"), "expected " + std::to_string(track.components) +
                                                     " values like the track's first key");
                continue;
            }
            track.components = count;
            track.keys.push_back(std::move(key));
        }
        // A track left without keys is dropped, because the length calculation in read and the
        // sampling in AnimTrack take its first or last key unchecked.
        if (track.keys.empty())
            return;
        // Keys may stand in any order in the file, but sampling needs them sorted. The sort must
        // be stable, because the loop below erases the earlier of two equal times and so depends
        // on file order. Keys A at 0, B at 1 and C at 1 end as A and C, which also keeps the
        // divisor in AnimTrack::sample above zero.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
        // Two keys at one time: the later one in the file wins.
        for (size_t i = 1; i < track.keys.size();)
            if (track.keys[i].time == track.keys[i - 1].time)
                track.keys.erase(track.keys.begin() + static_cast<long>(i - 1));
            else
                ++i;
        clip.tracks.push_back(std::move(track));
    }

    // Key values and times: any number a transform or a clock can sensibly hold (a bigger one
    // would carry an infinity into the poses).
    static constexpr double kMaxKeyValue = 1e6;
    // Limits the size but allows either sign, unlike readNonNegative.
    static bool within(const Json& v) {
        return v.is_number() && std::fabs(v.get<double>()) <= kMaxKeyValue;
    }

    // Reports nothing itself, so that readValue can try another form before it words the fault. It
    // may have filled part of the key when it returns false; readTrack then discards that key.
    bool numbers(const Json& v, size_t min, size_t max, AnimKey& key, int& count) {
        if (!v.is_array() || v.size() < min || v.size() > max)
            return false;
        for (size_t i = 0; i < v.size(); ++i) {
            if (!within(v[i]))
                return false;
            key.value[i] = v[i].get<float>();
        }
        // Values beyond the count stay 0, so a two-value position has z = 0 in the key and only
        // `count` tells that it was not given.
        count = static_cast<int>(v.size());
        return true;
    }

    // Accepts the forms that suit the property, stores them in the key and sets `count` to the
    // number of values, which readTrack compares across the track. On failure it adds one fault
    // and returns false.
    bool readValue(AnimProperty property, const Json& v, const std::string& ptr, AnimKey& key,
                   int& count) {
        switch (property) {
        case AnimProperty::Position:
            if (numbers(v, 2, 3, key, count))
                return true;
            fault(ptr, "expected [x, y] or [x, y, z]");
            return false;
        case AnimProperty::Scale:
            // A single number scales x and y alike and counts as two values, so 2 may share a
            // track with [1, 3] but not with [1, 3, 1].
            if (within(v)) {
                key.value[0] = key.value[1] = v.get<float>();
                count = 2;
                return true;
            }
            if (numbers(v, 2, 3, key, count))
                return true;
            fault(ptr, "expected a number, [x, y] or [x, y, z]");
            return false;
        case AnimProperty::Rotation:
        case AnimProperty::Alpha:
            if (within(v)) {
                key.value[0] = v.get<float>();
                count = 1;
                return true;
            }
            fault(ptr, "expected a number in [-1000000, 1000000]");
            return false;
        case AnimProperty::Color:
            // A string that is not a valid hex colour falls through to numbers, which refuses it
            // as no array, so both forms end in the same fault.
            if (v.is_string() && readHex(v.get<std::string>(), key, count))
                return true;
            if (numbers(v, 3, 4, key, count))
                return true;
            fault(ptr, "expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] in 0..1");
            return false;
        case AnimProperty::Sprite:
            if (v.is_string()) {
                key.sprite = v.get<std::string>();
                // The path is not in the value array, but a count of one keeps the keys of the
                // track consistent.
                count = 1;
                return true;
            }
            fault(ptr, "expected a sprite resource path (\"\" hides the sprite)");
            return false;
        case AnimProperty::Active:
            if (v.is_boolean()) {
                // Stored as 1 or 0 so that flags share the numeric value array.
                key.value[0] = v.get<bool>() ? 1.0f : 0.0f;
                count = 1;
                return true;
            }
            fault(ptr, "expected true or false");
            return false;
        }
        return false;
    }

    static bool readHex(const std::string& s, AnimKey& key, int& count) {
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return false;
        // Digits are checked first because std::stoi would throw on "zz" and quietly read "1g" as
        // 1.
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i])))
                return false;
        // "#ff8000" gives three values: 1, 128/255 (about 0.502) and 0. Only the nine-character
        // form carries an alpha.
        count = s.size() == 9 ? 4 : 3;
        for (int i = 0; i < count; ++i)
            key.value[i] = static_cast<float>(std::stoi(s.substr(1 + 2 * static_cast<size_t>(i), 2),
                                                        nullptr, 16)) /
                           255.0f;
        return true;
    }

    // Adds the event only when its time, method and argument all pass. `hasLength` says whether
    // clip.length is a stated limit or may still grow to fit the events.
    void readEvent(AnimationClip& clip, const Json& j, const std::string& ptr, bool hasLength) {
        if (!j.is_object()) {
            fault(ptr, "expected an event {\"t\": seconds, \"method\": name}");
            return;
        }
        AnimEvent event;
        if (!readTime(j, ptr, event.time))
            return;
        // The small slack forgives rounding, for example when a frame number is divided by the
        // rate. With a length of 1 s an event at 1.0000005 s is kept, and the clamp below moves it
        // to exactly 1 so that it does not lie beyond the end.
        if (hasLength && event.time > clip.length + 1e-6f) {
            fault(ptr, "the event's time is after the clip's end (" + std::to_string(clip.length) +
                           " s)");
            return;
        }
        event.time = hasLength ? std::min(event.time, clip.length) : event.time;
        if (!j.contains("method") || !j["method"].is_string() ||
            j["method"].get<std::string>().empty()) {
            fault(keyPointer(ptr, "method"), "expected the name of the method to call");
            return;
        }
        event.method = j["method"].get<std::string>();
        if (j.contains("arg")) {
            const Json& a = j["arg"];
            // The integer test comes first because is_number also accepts integers: 2 is passed as
            // an int, 2.5 as a float. Without an "arg" the event keeps its default Value.
            if (a.is_number_integer())
                event.arg = a.get<int>();
            else if (a.is_number())
                event.arg = a.get<float>();
            else if (a.is_string())
                event.arg = a.get<std::string>();
            else {
                fault(keyPointer(ptr, "arg"), "expected a whole number, a number or a string");
                return;
            }
        }
        clip.events.push_back(std::move(event));
    }

    // An empty pointer means the root and is printed as "/" so that the message still shows a
    // place.
    void fault(const std::string& ptr, const std::string& what) {
        errors_.push_back(file_ + ": " + (ptr.empty() ? "/" : ptr) + ": " + what);
    }

    std::string file_;
    std::vector<std::string>& errors_;
    float frameRate_ = 60;
};

} // namespace

// If the file cannot be read or parsed, the clip is left unset and the one error says why.
// Otherwise `clipName` serves as the name unless the file holds a valid one.
ClipFileResult readClipFile(const std::filesystem::path& file, std::string clipName) {
    ClipFileResult result;
    Json j;
    std::string error;
    if (!readJson(file, j, error)) {
        result.errors.push_back(error);
        return result;
    }
    result.clip = ClipReader(file.string(), result.errors).read(j, "", std::move(clipName));
    return result;
}

// Reads the states in file order and leaves out those without a usable name or clip. Clip paths
// are only recorded, not opened, so a wrong path does not show up here.
ControllerFileResult readControllerFile(const std::filesystem::path& file) {
    ControllerFileResult result;
    Json j;
    std::string error;
    if (!readJson(file, j, error)) {
        result.errors.push_back(error);
        return result;
    }
    std::string name = file.string();
    // Same message form as ClipReader::fault, so errors from inline clips and from the controller
    // read alike.
    auto fault = [&](const std::string& ptr, const std::string& what) {
        result.errors.push_back(name + ": " + (ptr.empty() ? "/" : ptr) + ": " + what);
    };
    if (!j.is_object() || !j.contains("states") || !j["states"].is_array()) {
        fault("", "expected a controller {\"states\": [...], \"defaultState\": name}");
        return result;
    }
    // Set once the overall shape is right; faults found later do not clear it, so it does not mean
    // that the errors are empty.
    result.loaded = true;
    if (j.contains("defaultState")) {
        if (j["defaultState"].is_string())
            result.defaultState = j["defaultState"].get<std::string>();
        else
            fault("/defaultState", "expected a state name");
    }
    const Json& states = j["states"];
    for (size_t i = 0; i < states.size(); ++i) {
        std::string ptr = indexPointer("/states", i);
        const Json& s = states[i];
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            fault(ptr, "expected a state {\"name\": ..., \"clip\": ...}");
            continue;
        }
        ControllerFileState state;
        state.name = s["name"].get<std::string>();
        // Compares with the states kept so far, so the first accepted one of a name wins and a
        // state dropped earlier does not block its name.
        bool duplicate =
            std::any_of(result.states.begin(), result.states.end(),
                        [&](const ControllerFileState& o) { return o.name == state.name; });
        if (duplicate) {
            fault(keyPointer(ptr, "name"), "a state named '" + state.name + "' comes earlier");
            continue;
        }
        if (s.contains("clip") && s["clip"].is_string()) {
            state.clipPath = s["clip"].get<std::string>();
        } else if (s.contains("clip") && s["clip"].is_object()) {
            // The inline clip takes the state's name by default and writes to the same error list,
            // with pointers such as "/states/0/clip/tracks".
            state.inlineClip = ClipReader(name, result.errors)
                                   .read(s["clip"], keyPointer(ptr, "clip"), state.name);
        } else {
            fault(keyPointer(ptr, "clip"), "expected a clip resource path or a clip object");
            continue;
        }
        // A bad loop or speed is reported, but the state is kept with the field's default. Speed 0
        // is allowed.
        if (s.contains("loop")) {
            if (s["loop"].is_boolean())
                state.loop = s["loop"].get<bool>() ? 1 : 0;
            else
                fault(keyPointer(ptr, "loop"), "expected true or false");
        }
        if (s.contains("speed")) {
            if (s["speed"].is_number() && s["speed"].get<double>() >= 0 &&
                s["speed"].get<double>() <= 1000)
                state.speed = s["speed"].get<float>();
            else
                fault(keyPointer(ptr, "speed"), "expected a number in [0, 1000]");
        }
        result.states.push_back(std::move(state));
    }
    // Checked after the loop, since the default may name a state anywhere in the list. A state
    // dropped for a fault counts as missing here, while leaving out the default is no fault.
    if (!result.defaultState.empty() &&
        std::none_of(result.states.begin(), result.states.end(),
                     [&](const ControllerFileState& s) { return s.name == result.defaultState; }))
        fault("/defaultState", "no state named '" + result.defaultState + "'");
    return result;
}

} // namespace engine
