#pragma once
// The machine through SDL2: a resizable window (F11 toggles full screen) or, headless, the
// offscreen video driver with the software renderer drawing into a frame of the asked size.
// Reads the pointer (left button or first touch) and keys into the world's input, keeps
// world.screen() equal to the frame's size, and writes screenshots of the last frame.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"

struct SDL_Window;

namespace engine {

class RenderDevice;
class World;

struct PlatformOptions {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string title = "Trufflo";
    // Window position (kCentered: the middle of the screen); a place on no display is centred.
    int x = WindowPlace::kCentered;
    int y = WindowPlace::kCentered;
    bool fullscreen = false;
};

class SdlPlatform : public Platform {
public:
    // Opens the window or offscreen frame and installs the render and UI systems into the
    // world (with the sorting layers and sprite library). nullptr, with a log line, on failure.
    static std::unique_ptr<SdlPlatform> create(World& world, const PlatformOptions& options);
    ~SdlPlatform() override;

    bool pumpEvents(World& world) override;
    void present(World& world) override;
    bool saveScreenshot(World& world, const std::filesystem::path& file) override;
    double now() const override;
    std::optional<WindowPlace> windowPlace() const override;

    // The last rendered frame.
    Image captureFrame() const;
    RenderDevice& device() const { return *device_; }
    SDL_Window* window() const { return window_; } // null offscreen
    bool headless() const { return headless_; }
    bool fullscreen() const { return fullscreen_; }
    void toggleFullscreen(World& world);

private:
    SdlPlatform() = default;
    void syncScreen(World& world);
    void noteWindowedPlace();
    Vec2 windowToPixels(float x, float y) const;
    void pace();

    SDL_Window* window_ = nullptr; // owned by the device
    std::shared_ptr<RenderDevice> device_;
    bool headless_ = false;
    bool fullscreen_ = false;
    bool firstShown_ = false;
    WindowPlace windowed_; // the last place out of full screen
    int64_t finger_ = -1;  // the touch that drives the pointer
    uint64_t frequency_ = 1;
    uint64_t start_ = 0;
    uint64_t period_ = 0;      // a display frame, in counter ticks (0: not yet known)
    uint64_t nextPresent_ = 0; // when the next frame may be shown, without vsync
    // Time lost while the window was away (no focus or hidden) is cut out of the clock.
    mutable double offset_ = 0;
    mutable double lastNow_ = 0;
    mutable uint32_t handledWake_ = 0;
};

std::unique_ptr<Platform> createSdlPlatform(World& world, const PlatformOptions& options);

} // namespace engine
