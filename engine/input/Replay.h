#pragma once
// Pointer scripts: {"version": 1, "events": [{"frame": 30, "type": "down", "x": -2.5, "y": 1}]}.
// Frames count rendered frames from 0; x, y are world coordinates of the main camera at that
// frame. The pointer stays held between down and up and keeps its last position.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class World;

struct ReplayEvent {
    enum class Type { Down, Move, Up };
    uint64_t frame = 0;
    Type type = Type::Move;
    Vec2 position; // world units
};

class Replay {
public:
    // Reads a script; on failure returns nothing and sets `error` to one clear sentence.
    static std::optional<Replay> load(const std::filesystem::path& file, std::string& error);
    static std::optional<Replay> parse(std::string_view text, const std::string& name,
                                       std::string& error);

    // Feeds this frame's events into the world's input (after Input::beginFrame).
    void apply(World& world, uint64_t frame);
    const std::vector<ReplayEvent>& events() const { return events_; }
    uint64_t lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

    void add(ReplayEvent e) { events_.push_back(e); }
    bool save(const std::filesystem::path& file) const;

private:
    std::vector<ReplayEvent> events_;
    size_t next_ = 0;
};

// Records the live pointer of a windowed session into a replay.
class ReplayRecorder {
public:
    void capture(World& world, uint64_t frame);
    const Replay& replay() const { return replay_; }

private:
    Replay replay_;
    bool wasHeld_ = false;
    Vec2 lastScreen_;
};

} // namespace engine
