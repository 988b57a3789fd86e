/*
 * Runs the game loop's events, frames, clock and screenshots on SDL2. create() builds a render
 * device, for a window or an offscreen frame, and shares it with the world's render and UI
 * systems. After that the device's size is the reference for world.screen() and for pointer
 * positions, so each path that resizes the window goes through syncScreen(). The clock peeks at
 * queued window events that pumpEvents() later removes, so it notices a return to the window only
 * while that event is still queued.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/platform/StartupStamps.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// A return to the window advances the clock by at most this much, however long the player was
// away.
constexpr double kResumeFrame = 1.0 / 60.0; // the frame after coming back
} // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::create(World& world, const PlatformOptions& options) {
    if (world.system<RenderSystem>()) {
        log::error("platform: this world already draws through another platform");
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    p->headless_ = options.headless;
    std::string error;
    // Records whether the video subsystem started, so the failure path below quits it only in that
    // case.
    bool video = false;
    if (options.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0); // a driver the user chose stays
        video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!video) { // the offscreen frame needs no video driver; events do without one
            log::warn(std::string("headless video: ") + SDL_GetError());
            SDL_InitSubSystem(SDL_INIT_EVENTS);
        }
        p->device_ = RenderDevice::createOffscreen(options.width, options.height, error);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log::error(std::string("no video: ") + SDL_GetError());
            return nullptr;
        }
        video = true;
        // SDL then also sends mouse events for touches, marked SDL_TOUCH_MOUSEID; pumpEvents()
        // drops these because it reads the finger events themselves.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
        if (options.x != WindowPlace::kCentered && options.y != WindowPlace::kCentered) {
            // Only a place whose top-left part is on a display (a monitor may be gone).
            SDL_Rect want{options.x, options.y, std::min(options.width, 200), 100}, seen{};
            // The probe is at most 200 x 100 pixels. With one 1920-wide display at the origin, a
            // 1280-wide window saved at x = 1900 still shows 20 pixels and keeps its place; at x =
            // 1920 nothing overlaps and it is centred.
            for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
                SDL_Rect bounds;
                if (SDL_GetDisplayBounds(d, &bounds) == 0 &&
                    SDL_IntersectRect(&want, &bounds, &seen)) {
                    x = options.x;
                    y = options.y;
                    break;
                }
            }
        }
        SDL_Window* window =
            SDL_CreateWindow(options.title.c_str(), x, y, options.width, options.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
        if (!window) {
            log::error(std::string("no window: ") + SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return nullptr;
        }
        // The device owns the window only once it has been created. On failure the window is
        // destroyed here, before the video subsystem is quit below.
        p->device_ = RenderDevice::createForWindow(window, error);
        if (!p->device_)
            SDL_DestroyWindow(window);
        else
            p->window_ = window;
    }
    if (!p->device_) {
        log::error("platform: " + error);
        if (video)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (video)
        p->device_->holdVideoSubsystem();
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        log::warn(std::string("PNG support: ") + IMG_GetError());
    log::info("renderer: " + p->device_->name() + (p->headless_ ? " (offscreen)" : ""));

    p->frequency_ = SDL_GetPerformanceFrequency();
    p->start_ = SDL_GetPerformanceCounter();
    // Must come before the switch to full screen: noteWindowedPlace() records nothing there, and
    // the place to return to would stay at its defaults.
    p->noteWindowedPlace();
    if (options.fullscreen)
        p->toggleFullscreen(world);
    // Sets world.screen() before the render and UI systems are installed, for the offscreen frame
    // as well.
    p->syncScreen(world);

    installRenderBasics(world);
    RenderSystem* render = world.addSystem<RenderSystem>(p->device_);
    UiSystem& ui = installUiSystem(world);
    ui.attachDevice(p->device_);
    render->addOverlay(&ui);
    return p;
}

// Drops this platform's share of the device. The window belongs to the device, so nothing here
// destroys window_.
SdlPlatform::~SdlPlatform() = default;

void SdlPlatform::syncScreen(World& world) {
    if (window_) {
        // The window's own pixel size: the renderer's output size lags a resize with some
        // renderers (the software one reads its old window surface until the next frame).
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(window_, &w, &h);
        if (w <= 0 || h <= 0)
            SDL_GetRendererOutputSize(device_->sdl(), &w, &h);
        device_->resize(w, h);
    }
    // Compared before the assignment below, so only a real change of size is logged.
    if (world.screen().width != device_->width() || world.screen().height != device_->height())
        log::info("screen: " + std::to_string(device_->width()) + "x" +
                  std::to_string(device_->height()));
    world.screen() = {device_->width(), device_->height()};
}

// Mouse events count in window units, which can be larger than pixels on a high-density display.
// With a 1280-wide window and a 2560-wide frame the scale is 2, so x = 100 becomes 200. A window
// size of zero leaves the coordinate unscaled.
Vec2 SdlPlatform::windowToPixels(float x, float y) const {
    if (!window_)
        return {x, y};
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = ww > 0 ? float(device_->width()) / ww : 1.0f;
    float sy = wh > 0 ? float(device_->height()) / wh : 1.0f;
    return {x * sx, y * sy};
}

void SdlPlatform::noteWindowedPlace() {
    // Full-screen, maximized and minimized geometry is skipped, so windowed_ keeps the last
    // ordinary place and size.
    if (!window_ || fullscreen_ ||
        (SDL_GetWindowFlags(window_) &
         (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
        return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

std::optional<WindowPlace> SdlPlatform::windowPlace() const {
    if (!window_)
        return std::nullopt;
    // Pairs the ordinary geometry with the current mode, so a later run can open at that place and
    // then go full screen, as create() does.
    WindowPlace place = windowed_;
    place.fullscreen = fullscreen_;
    return place;
}

void SdlPlatform::toggleFullscreen(World& world) {
    if (!window_)
        return;
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Updates the size at once instead of waiting for the resize event, so a frame drawn before
    // the next pump already fits.
    syncScreen(world);
}

bool SdlPlatform::pumpEvents(World& world) {
    bool open = true;
    Input& input = world.input();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The queue is still emptied, but no event is acted on, not even a quit, so a headless run
        // gets true here.
        if (headless_)
            continue; // headless input comes from the replay script
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        // After a targets reset SDL's render targets have lost their contents but still exist;
        // after a device reset the textures themselves must be made again.
        case SDL_RENDER_TARGETS_RESET:
            device_->targetsLost();
            break;
        case SDL_RENDER_DEVICE_RESET:
            device_->deviceLost();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESIZED)
                syncScreen(world);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_MOVED)
                noteWindowedPlace();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                input.pointerDown(windowToPixels(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                input.pointerUp(windowToPixels(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // While a finger drives the pointer, mouse movement must not pull it away.
            if (e.motion.which != SDL_TOUCH_MOUSEID && finger_ < 0)
                input.pointerMove(windowToPixels(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
            // The first finger down owns the pointer until it lifts; others are ignored. Finger
            // positions run from 0 to 1 across the window, so they are multiplied by the frame
            // size directly: 0.5 on a 1280-wide frame is 640.
            if (finger_ < 0) {
                finger_ = static_cast<int64_t>(e.tfinger.fingerId);
                input.pointerDown(
                    {e.tfinger.x * device_->width(), e.tfinger.y * device_->height()});
            }
            break;
        case SDL_FINGERMOTION:
            if (static_cast<int64_t>(e.tfinger.fingerId) == finger_)
                input.pointerMove(
                    {e.tfinger.x * device_->width(), e.tfinger.y * device_->height()});
            break;
        case SDL_FINGERUP:
            if (static_cast<int64_t>(e.tfinger.fingerId) == finger_) {
                finger_ = -1;
                input.pointerUp({e.tfinger.x * device_->width(), e.tfinger.y * device_->height()});
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat)
                break;
            if (e.key.keysym.sym == SDLK_F11)
                toggleFullscreen(world);
            // F11 is passed on as a key too. When the symbol is not a Latin letter, the physical
            // position adds one: the P key is 15 places after A in the scancodes, giving SDLK_a +
            // 15, which is p. A layout that merely moves Latin letters around keeps its own
            // symbols.
            input.keyDown(e.key.keysym.sym);
            // A layout without Latin letters (Russian) still has P and R where they are.
            if (SDL_Scancode sc = e.key.keysym.scancode;
                sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z &&
                !(e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z))
                input.keyDown(SDLK_a + (sc - SDL_SCANCODE_A));
            // Asks the input instead of the event's symbol, so a Z added from its physical
            // position undoes as well.
            if (input.keyPressed(SDLK_z) && (e.key.keysym.mod & KMOD_CTRL))
                input.undoDown(); // Ctrl+Z
            break;
        default:
            break;
        }
    }
    return open;
}

void SdlPlatform::pace() {
    // A renderer without vsync would show frames as fast as they are made: each is held to the
    // display's rate (60 Hz when it is not known). A late frame starts the count again.
    if (period_ == 0) {
        SDL_DisplayMode mode{};
        int hz = 0;
        if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0)
            hz = mode.refresh_rate;
        // Worked out once and kept. At a counter of 1,000,000,000 ticks a second, 60 Hz gives
        // 16,666,666 ticks; a rate outside 30 to 500, including SDL's 0 for unknown, counts as 60.
        period_ = frequency_ / uint64_t(hz >= 30 && hz <= 500 ? hz : 60);
    }
    uint64_t t = SDL_GetPerformanceCounter();
    if (nextPresent_ > t)
        std::this_thread::sleep_for(
            std::chrono::duration<double>(double(nextPresent_ - t) / double(frequency_)));
    // Read again because the sleep may overrun. Stepping from the planned time keeps the rhythm:
    // with a period of 16 and a plan of 100, waking at 101 plans 116, not 117. At 130 that slot
    // has passed, so the next is 146 and no burst of frames follows.
    t = SDL_GetPerformanceCounter();
    nextPresent_ = nextPresent_ + period_ > t ? nextPresent_ + period_ : t + period_;
}

void SdlPlatform::present(World&) {
    // Offscreen frames are not held back, so headless runs go as fast as they can.
    if (window_ && !device_->hasVsync())
        pace();
    device_->present();
    if (!firstShown_ && window_) {
        firstShown_ = true;
        startupStamp("first frame"); // when the first frame reached the window
    }
}

Image SdlPlatform::captureFrame() const {
    return device_->readFrame();
}

bool SdlPlatform::saveScreenshot(World&, const std::filesystem::path& file) {
    Image frame = captureFrame();
    std::string error;
    if (!file.parent_path().empty()) {
        std::error_code ec;
        // The error is dropped on purpose of flow: if the folder is still missing, savePng() fails
        // and that failure is logged.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    if (!savePng(frame, file, &error)) {
        log::error("screenshot " + file.string() + ": " + error);
        return false;
    }
    return true;
}

double SdlPlatform::now() const {
    double t = double(SDL_GetPerformanceCounter() - start_) / double(frequency_) - offset_;
    if (window_) {
        // Coming back (focus, restore, shown): the time away is not a frame of the game.
        SDL_PumpEvents();
        SDL_Event events[16];
        int n = SDL_PeepEvents(events, 16, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
        bool back = false;
        for (int i = 0; i < n; ++i) {
            Uint8 kind = events[i].window.event;
            if ((kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_RESTORED ||
                 kind == SDL_WINDOWEVENT_SHOWN) &&
                events[i].window.timestamp > handledWake_) {
                handledWake_ = events[i].window.timestamp;
                back = true;
            }
        }
        // If the last reading was 10.0 and the player returns at 15.0, offset_ grows by about
        // 4.983 and the result is about 10.017. Later readings subtract the same offset, so the
        // clock continues from there without a jump.
        if (back && t - lastNow_ > kResumeFrame) {
            offset_ += t - lastNow_ - kResumeFrame;
            t = lastNow_ + kResumeFrame;
        }
    }
    lastNow_ = t;
    return t;
}

std::unique_ptr<Platform> createSdlPlatform(World& world, const PlatformOptions& options) {
    return SdlPlatform::create(world, options);
}

} // namespace engine
