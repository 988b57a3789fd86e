/*
 * Turns a JSON pointer script into a checked event list, feeds that list into a world's input
 * frame by frame, and builds such a list from a live pointer. load hands a file's text to parse,
 * which returns a replay only if every event passes its checks. apply walks the events with a
 * cursor that only moves forward, so a replay plays through once. ReplayRecorder::capture works
 * the other way, and save writes the layout parse reads. Positions are stored in world units and
 * converted through the main camera, or taken unchanged when there is none.
 */
#include "engine/input/Replay.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/World.h"
#include "engine/scene/DataLimits.h"
#include "engine/scene/Json.h"

namespace engine {

namespace {
constexpr uint64_t kMaxFrame = 10'000'000;
} // namespace

std::optional<Replay> Replay::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read replay file " + file.string();
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), file.string(), error);
}

// The name serves only as the prefix of error messages, so text that never was a file can be
// parsed too.
std::optional<Replay> Replay::parse(std::string_view text, const std::string& name,
                                    std::string& error) {
    // With exceptions turned off, bad syntax comes back as a discarded value, which must be tested
    // before any other use.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = name + ": not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object() || !doc.contains("version") || !doc["version"].is_number_integer()) {
        error = name + ": /version: expected the script version (1)";
        return std::nullopt;
    }
    if (doc["version"].get<int>() != 1) {
        error = name + ": /version: this game reads version 1 scripts, got " +
                std::to_string(doc["version"].get<int>());
        return std::nullopt;
    }
    if (!doc.contains("events") || !doc["events"].is_array()) {
        error = name + ": /events: expected an array of events";
        return std::nullopt;
    }
    Replay replay;
    const Json& events = doc["events"];
    uint64_t lastFrame = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        const Json& e = events[i];
        std::string at = name + ": /events/" + std::to_string(i);
        // Each key is checked with contains before it is read, because indexing a const JSON
        // object by a missing key is undefined. The unsigned test turns away both -1 and 2.5.
        if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_unsigned()) {
            error = at + "/frame: expected a frame number (0 or more)";
            return std::nullopt;
        }
        if (!e.contains("type") || !e["type"].is_string()) {
            error = at + "/type: expected \"down\", \"move\" or \"up\"";
            return std::nullopt;
        }
        if (!e.contains("x") || !e["x"].is_number() || !e.contains("y") || !e["y"].is_number()) {
            error = at + ": expected numbers x and y (world units)";
            return std::nullopt;
        }
        // A run of 10 million frames is 46 hours; a point far outside the world hits nothing
        // and would only carry an infinity into the pointer's queries.
        if (e["frame"].get<uint64_t>() > kMaxFrame) {
            error =
                at + "/frame: expected a frame number in [0, " + std::to_string(kMaxFrame) + "]";
            return std::nullopt;
        }
        for (const char* axis : {"x", "y"}) {
            double v = e[axis].get<double>();
            // Checked as a double, before the value is narrowed to float below. The negated
            // comparison also rejects NaN, which fails every ordering test.
            if (!(std::fabs(v) <= limits::kWorldExtent)) {
                error = at + "/" + axis + ": expected a number in [-" +
                        std::to_string(static_cast<int>(limits::kWorldExtent)) + ", " +
                        std::to_string(static_cast<int>(limits::kWorldExtent)) + "]";
                return std::nullopt;
            }
        }
        ReplayEvent ev;
        ev.frame = e["frame"].get<uint64_t>();
        std::string type = e["type"].get<std::string>();
        if (type == "down")
            ev.type = ReplayEvent::Type::Down;
        else if (type == "move")
            ev.type = ReplayEvent::Type::Move;
        else if (type == "up")
            ev.type = ReplayEvent::Type::Up;
        else {
            error = at + "/type: expected \"down\", \"move\" or \"up\", got \"" + type + "\"";
            return std::nullopt;
        }
        // Equal frames are allowed, so a down and an up can share frame 30, but 29 after 30 is
        // refused. apply stops at the first event beyond the current frame and relies on this
        // order.
        if (ev.frame < lastFrame) {
            error = at + "/frame: events must be in frame order";
            return std::nullopt;
        }
        lastFrame = ev.frame;
        ev.position = {e["x"].get<float>(), e["y"].get<float>()};
        replay.events_.push_back(ev);
    }
    return replay;
}

void Replay::apply(World& world, uint64_t frame) {
    Camera* camera = world.mainCamera();
    // Takes everything due up to this frame, so events of a skipped frame arrive late instead of
    // getting lost. With events at frames 3, 3 and 5, a call for frame 4 feeds the first two and
    // leaves the cursor on the third.
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const ReplayEvent& e = events_[next_++];
        // Converted at playback with the camera as it stands in this frame, so the camera must
        // already be where the event expects it.
        Vec2 screen = camera ? camera->worldToScreen(e.position) : e.position;
        switch (e.type) {
        case ReplayEvent::Type::Down:
            world.input().pointerDown(screen);
            break;
        case ReplayEvent::Type::Move:
            world.input().pointerMove(screen);
            break;
        case ReplayEvent::Type::Up:
            world.input().pointerUp(screen);
            break;
        }
    }
}

bool Replay::save(const std::filesystem::path& file) const {
    Json doc;
    doc["version"] = 1;
    doc["events"] = Json::array();
    for (auto& e : events_) {
        const char* type = e.type == ReplayEvent::Type::Down ? "down"
                           : e.type == ReplayEvent::Type::Up ? "up"
                                                             : "move";
        // The inner braces form key and value pairs, which the JSON library turns into an object.
        // The frame stays an unsigned number, as parse requires.
        doc["events"].push_back(
            {{"frame", e.frame}, {"type", type}, {"x", e.position.x}, {"y", e.position.y}});
    }
    std::ofstream out(file);
    if (!out)
        return false;
    out << doc.dump(1) << "\n";
    return static_cast<bool>(out);
}

void ReplayRecorder::capture(World& world, uint64_t frame) {
    const Pointer& p = world.input().pointer();
    Camera* camera = world.mainCamera();
    Vec2 worldPos = camera ? camera->screenToWorld(p.screen) : p.screen;
    // The second condition catches a hold that shows up without the pressed flag. A press takes
    // the place of a move, so a frame records at most one of the two.
    if (p.pressed || (p.held && !wasHeld_))
        replay_.add({frame, ReplayEvent::Type::Down, worldPos});
    else if (p.held && !(p.screen == lastScreen_))
        replay_.add({frame, ReplayEvent::Type::Move, worldPos});
    // Tested separately and after the press, so a tap that begins and ends within one frame is
    // stored as down, then up.
    if (p.released || (!p.held && wasHeld_))
        replay_.add({frame, ReplayEvent::Type::Up, worldPos});
    // Kept for the next call's comparisons, so capture has to run once per frame to notice each
    // change.
    wasHeld_ = p.held;
    lastScreen_ = p.screen;
}

} // namespace engine
