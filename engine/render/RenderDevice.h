#pragma once
// The SDL renderer and the frame it draws into. Headless: the software renderer on a surface
// of the requested size. Windowed: the software renderer drawing straight onto the window's
// surface, which keeps the last frame between presents (no frame texture, no copy a frame);
// the driver named by SDL_RENDER_DRIVER draws into a target texture the size of the window,
// copied to the window on present, so the last frame can always be read back.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class RenderDevice {
public:
    static std::shared_ptr<RenderDevice> createOffscreen(int width, int height, std::string& error);
    // Takes the window: it is destroyed with the device.
    static std::shared_ptr<RenderDevice> createForWindow(SDL_Window* window, std::string& error);
    // The device quits SDL's video subsystem when it goes (the platform initialised it).
    void holdVideoSubsystem() { holdsVideo_ = true; }
    SDL_Window* window() const { return window_; }
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isSoftware() const { return software_; }
    // Whether present waits for the display (otherwise the caller paces its frames).
    bool hasVsync() const { return vsync_; }
    const std::string& name() const { return name_; }
    // The largest texture side the device takes (8192 when it reports no limit).
    int maxTextureSize() const { return maxTexture_; }

    // A number for a texture just made, never given before: drawings compare textures by it
    // (an address may come back for another picture).
    uint64_t newTextureId() { return ++textureIds_; }

    // Counts the whole frames drawn into the frame, so a drawer can tell whether the frame
    // still holds its own last picture.
    uint64_t* frameStamp() { return &frameStamp_; }
    // The renderer threw away what its render targets held (the window system may do that,
    // SDL then sends a targets-reset event): the frame and every kept picture are drawn again.
    void targetsLost() {
        ++targetLosses_;
        ++frameStamp_;
    }
    uint64_t targetLosses() const { return targetLosses_; }
    // The renderer's device was reset (SDL sends a device-reset event, e.g. for a GL or D3D
    // renderer): every texture is lost. The frame is made again here; each holder of textures
    // makes its own again from their sources when it sees the count move.
    void deviceLost();
    uint64_t deviceLosses() const { return deviceLosses_; }

    // The window's drawable size changed (or a size event came): the frame follows it.
    void resize(int width, int height);
    // Points drawing at the frame.
    void targetFrame();
    // The frame as drawn so far (or last presented).
    Image readFrame();
    // Reads the current target (the frame or an off-screen texture).
    Image readTarget(int width, int height);
    // Shows the frame in the window (nothing offscreen).
    void present();

private:
    RenderDevice() = default;
    bool makeFrameTarget();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr; // offscreen frame
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr; // windowed frame of a renderer other than the software one
    bool direct_ = false;          // the software renderer draws onto the window surface
    int width_ = 0, height_ = 0;
    int maxTexture_ = 8192;
    bool software_ = false;
    bool vsync_ = false;
    std::string name_;
    bool holdsVideo_ = false;
    uint64_t textureIds_ = 0;
    uint64_t frameStamp_ = 0;
    uint64_t targetLosses_ = 0;
    uint64_t deviceLosses_ = 0;
};

} // namespace engine
