#pragma once
// What the game loop needs of the machine: events in, frames out, a clock, screenshots.
// The SDL implementation opens a window (or an offscreen one when headless).

#include <filesystem>
#include <memory>

namespace engine {

class World;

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
