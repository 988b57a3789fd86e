#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {
void describe(SDL_Renderer* r, bool& software, bool& vsync, int& maxTexture, std::string& name) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) == 0) {
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The software renderer reports vsync for a window but does not wait.
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !software;
        name = info.name ? info.name : "";
        int m = std::min(info.max_texture_width, info.max_texture_height);
        if (m > 0) // 0: no limit reported (the software renderer); the default stays
            maxTexture = m;
    }
}
} // namespace

std::shared_ptr<RenderDevice> RenderDevice::createOffscreen(int width, int height,
                                                            std::string& error) {
    std::shared_ptr<RenderDevice> d(new RenderDevice());
    d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!d->surface_) {
        error = std::string("offscreen frame: ") + SDL_GetError();
        return nullptr;
    }
    d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
    if (!d->renderer_) {
        error = std::string("software renderer: ") + SDL_GetError();
        return nullptr;
    }
    d->width_ = width;
    d->height_ = height;
    describe(d->renderer_, d->software_, d->vsync_, d->maxTexture_, d->name_);
    d->software_ = true;
    return d;
}

std::shared_ptr<RenderDevice> RenderDevice::createForWindow(SDL_Window* window,
                                                            std::string& error) {
    std::shared_ptr<RenderDevice> d(new RenderDevice());
    d->window_ = window;
    // SDL's software renderer onto the window's surface, unless the player names a driver
    // (SDL_RENDER_DRIVER): the game's drawing is made for it, so a window shows the headless
    // frames pixel for pixel, and it needs no GL context, shader compiles or GPU copies of the
    // textures. It has no vsync: the platform paces the frames.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool chosen = driver && *driver;
    // The window's own surface (X11 shared memory), not a texture of a GL renderer: else SDL
    // makes a GL context only to read the driver's vendor before it decides.
    if (!chosen)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    d->renderer_ = SDL_CreateRenderer(
        window, -1,
        chosen ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE
               : SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!d->renderer_) {
        log::warn(std::string("no ") + (chosen ? driver : "software") + " renderer (" +
                  SDL_GetError() + "); trying any");
        d->renderer_ = SDL_CreateRenderer(window, -1, 0);
    }
    if (!d->renderer_) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        d->window_ = nullptr; // the caller keeps the window on failure
        return nullptr;
    }
    describe(d->renderer_, d->software_, d->vsync_, d->maxTexture_, d->name_);
    SDL_GetRendererOutputSize(d->renderer_, &d->width_, &d->height_);
    d->direct_ = d->software_;
    if (!d->direct_ && !d->makeFrameTarget()) {
        error = std::string("frame texture: ") + SDL_GetError();
        SDL_DestroyRenderer(d->renderer_);
        d->renderer_ = nullptr;
        d->window_ = nullptr;
        return nullptr;
    }
    return d;
}

RenderDevice::~RenderDevice() {
    // Order matters: a texture belongs to its renderer, the renderer draws on the surface or
    // window, and the video subsystem must outlive the window.
    if (frame_)
        SDL_DestroyTexture(frame_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (holdsVideo_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool RenderDevice::makeFrameTarget() {
    if (frame_)
        SDL_DestroyTexture(frame_);
    // A window may report a size of 0, for which SDL makes no texture, hence at least 1 by 1.
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               std::max(1, width_), std::max(1, height_));
    return frame_ != nullptr;
}

void RenderDevice::resize(int width, int height) {
    if (!window_ || width <= 0 || height <= 0)
        return;
    // SDL makes the window's surface again on every size event (also one that keeps the size,
    // as full screen and back may): the picture it held is gone.
    if (direct_)
        ++frameStamp_;
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    if (direct_)
        return;
    if (!makeFrameTarget())
        log::error(std::string("frame texture after resize: ") + SDL_GetError());
}

void RenderDevice::deviceLost() {
    ++deviceLosses_;
    targetsLost();
    if (window_ && !direct_ && !makeFrameTarget())
        log::error(std::string("frame texture after a device reset: ") + SDL_GetError());
}

void RenderDevice::targetFrame() {
    SDL_SetRenderTarget(renderer_, frame_); // null: the window surface (or the offscreen one)
}

Image RenderDevice::readTarget(int width, int height) {
    Image image(width, height);
    // Without a rectangle SDL copies the whole target, so width and height must be those of the
    // current target for the pixels to fit the image.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes(),
                             image.pitch()) != 0) {
        log::error(std::string("reading pixels: ") + SDL_GetError());
        return {};
    }
    return image;
}

Image RenderDevice::readFrame() {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    targetFrame();
    Image image = readTarget(width_, height_);
    SDL_SetRenderTarget(renderer_, previous);
    return image;
}

void RenderDevice::present() {
    if (!window_)
        return;
    if (direct_) {
        SDL_RenderPresent(renderer_); // the window surface, whole; it keeps its pixels
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, frame_);
}

} // namespace engine
