#pragma once
// What the game loop needs of the machine: events in, frames out, a clock, screenshots.
// The SDL implementation opens a window (or an offscreen one when headless).

#include <climits>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

class World;

// Where a window sits and how big it is when not in full screen, and whether it is.
struct WindowPlace {
    static constexpr int kCentered = INT_MIN;
    int x = kCentered, y = kCentered;
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool operator==(const WindowPlace&) const = default;
};

class Platform {
public:
    virtual ~Platform() = default;
    // Reads window and input events into the world (after Input::beginFrame); false when the
    // player closed the window.
    virtual bool pumpEvents(World& world) = 0;
    // Shows the frame the world just rendered.
    virtual void present(World& world) = 0;
    // Writes the last rendered frame as PNG; false (and a log line) on failure.
    virtual bool saveScreenshot(World& world, const std::filesystem::path& file) = 0;
    // Monotonic seconds.
    virtual double now() const = 0;
    // The window's place, to remember between runs; nullopt without a window.
    virtual std::optional<WindowPlace> windowPlace() const { return std::nullopt; }
};

// No window, no device: for headless runs without pictures.
class NullPlatform : public Platform {
public:
    bool pumpEvents(World&) override { return true; }
    void present(World&) override {}
    bool saveScreenshot(World&, const std::filesystem::path&) override;
    double now() const override;
};

} // namespace engine
