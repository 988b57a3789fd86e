/*
 * Turns a world into a frame: finds its renderers, sorts them back to front, records what they and
 * the overlays draw into a list, then issues that list to the device. The search and the sorted
 * order are kept between frames and redone only when something they depend on has changed. Before
 * drawing, the loss counters of the device are compared with the last ones seen, so that kept
 * pictures are dropped in time. Rendering to an image shares the world drawing but skips the list
 * and the overlays, and puts back the target and texture mode it found.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortKey.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"

namespace engine {

namespace {

void clearTo(SDL_Renderer* r, Color c) {
    uint32_t packed = packColor({c.r, c.g, c.b, 1});
    SDL_Color s;
    std::memcpy(&s, &packed, sizeof s);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, s.r, s.g, s.b, 255);
    SDL_RenderClear(r);
}

// The renderers of o's subtree, active objects only, in hierarchy order (enabled or not).
void collect(GameObject& o, std::vector<Renderer*>& out) {
    // An inactive object ends the walk for its whole subtree.
    if (!o.activeInHierarchy())
        return;
    o.forEachComponent<Renderer>([&](Renderer* r) {
        if (r->isAlive())
            out.push_back(r);
    });
    // Children come after their parent's own renderers, which decides who is in front when sort
    // keys are equal.
    for (Transform* child : o.transform().children())
        collect(child->gameObject(), out);
}

} // namespace

// textures_ is built from the member device_, as the parameter has been moved from by then;
// device_ must therefore stay declared before textures_.
RenderSystem::RenderSystem(std::shared_ptr<RenderDevice> device)
    : device_(std::move(device)), textures_(std::make_unique<TextureCache>(device_)) {}

RenderSystem::~RenderSystem() = default;

// Adding a painter twice has no effect. Only the pointer is kept, so a painter must be removed
// before it is destroyed.
void RenderSystem::addOverlay(OverlayPainter* painter) {
    if (std::find(overlays_.begin(), overlays_.end(), painter) == overlays_.end())
        overlays_.push_back(painter);
}

void RenderSystem::removeOverlay(OverlayPainter* painter) {
    overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), painter), overlays_.end());
}

std::vector<Renderer*> RenderSystem::drawOrder(World& world) const {
    return orderedDrawers(world);
}

const std::vector<Renderer*>& RenderSystem::orderedDrawers(World& world) const {
    SortingLayers fallback;
    const SortingLayers* layers = sortingLayersOf(world);
    if (!layers)
        layers = &fallback;
    // The fallback layers live on this call's stack, so their address means nothing later: without
    // layers of its own a world is searched on every call.
    if (!drawersKnown_ || drawersStamp_ != world.layoutStamp() || drawersLayers_ != layers ||
        layers == &fallback) {
        found_.clear();
        // Only roots start a walk, since collect reaches the children itself.
        for (auto& o : world.objects())
            if (!o->transform().parent() && !o->isTemplate())
                collect(*o, found_);
        drawers_.clear();
        for (Renderer* r : found_)
            drawers_.push_back({r, r->sortingLayer, layers->indexOf(r->sortingLayer)});
        drawersKnown_ = layers != &fallback;
        drawersStamp_ = world.layoutStamp();
        drawersLayers_ = layers;
        ++drawerSearches_;
        drawn_.clear(); // sort again
    }
    drawnScratch_.clear();
    // Enabled state, layer and order are read on every call, so changing them takes effect without
    // a new search; the layer's index is looked up again only when its name differs.
    for (Drawer& d : drawers_) {
        Renderer* r = d.renderer;
        if (!r->isEnabled())
            continue;
        if (r->sortingLayer != d.layer) {
            d.layer = r->sortingLayer;
            d.layerIndex = layers->indexOf(d.layer);
        }
        drawnScratch_.push_back({r, makeSortKey(d.layerIndex, r->sortingOrder)});
    }
    // The size test matters when drawn_ was just cleared and no renderer is enabled: both lists
    // are then empty and equal, while order_ still holds the old pointers.
    if (drawnScratch_ != drawn_ || order_.size() != drawnScratch_.size()) {
        // drawn_ keeps the unsorted list, because the next call compares it with a list in
        // hierarchy order; the sorting is done on a copy.
        drawn_.swap(drawnScratch_);
        // Back to front by key; equal keys keep hierarchy order.
        drawnScratch_ = drawn_;
        std::stable_sort(drawnScratch_.begin(), drawnScratch_.end(),
                         [](const Drawn& a, const Drawn& b) { return a.key < b.key; });
        order_.clear();
        for (const Drawn& d : drawnScratch_)
            order_.push_back(d.renderer);
        ++drawerSorts_;
    }
    return order_;
}

// With a null list the renderers draw straight to the current target. A world without a sprite
// library draws nothing.
void RenderSystem::drawWorld(World& world, const View& view, DrawList* list) {
    SpriteLibrary* sprites = spriteLibraryOf(world);
    if (!sprites)
        return;
    DrawContext ctx(world, device_->sdl(), view, *textures_, *sprites);
    ctx.recordInto(list);
    // A copy: a draw may render a picture of the world (renderToImage), which orders again.
    std::vector<Renderer*> order = orderedDrawers(world);
    for (Renderer* r : order) {
        ctx.setOwner(r);
        r->draw(ctx);
    }
}

void RenderSystem::render(World& world) {
    if (device_->deviceLosses() != deviceLossesSeen_) {
        // Every texture is gone: the sprites are made again from their files and pictures as
        // this frame asks for them; the kept layer and stretches go (drawn whole below).
        deviceLossesSeen_ = device_->deviceLosses();
        textures_->forgetTextures();
        still_.reset();
        copies_.reset();
    }
    // Done before drawing, as the still layer below is handed whatever target is current.
    device_->targetFrame();
    Camera* camera = world.mainCamera();
    View view;
    view.width = device_->width();
    view.height = device_->height();
    Color background = Color::black();
    // The frame is recorded, then drawn keeping what did not change as one picture. A frame
    // that meets new pictures is recorded twice: the first time notes them, they are made
    // together on the worker threads, the second time draws them.
    auto record = [&] {
        // Emptied first because this may run twice in one frame. For the same reason a renderer's
        // draw and an overlay's paint must bear being called twice.
        list_.clear();
        if (camera) {
            view = View::of(*camera, device_->width(), device_->height());
            background = camera->backgroundColor;
            drawWorld(world, view, &list_);
        } else {
            // Without a camera only the overlays are drawn, in a view where one world unit is
            // kPixelsPerUnit pixels high.
            view.halfHeight = view.height / (2.0f * kPixelsPerUnit);
        }
        if (SpriteLibrary* sprites = spriteLibraryOf(world)) {
            DrawContext ctx(world, device_->sdl(), view, *textures_, *sprites);
            ctx.recordInto(&list_);
            for (OverlayPainter* p : overlays_)
                p->paintOverlay(world, ctx);
        }
    };
    textures_->setDeferring(true);
    record();
    if (textures_->makeDeferred())
        record();
    uint32_t packed = packColor({background.r, background.g, background.b, 1});
    SDL_Color clear;
    std::memcpy(&clear, &packed, sizeof clear);
    // A hardware renderer stretches as it draws; the software one is spared repeated stretches.
    ScaledCopies* copies = scaledCopies_ && device_->isSoftware() ? &copies_ : nullptr;
    // Must come before the list is drawn, or lost pictures would be copied into the frame.
    if (device_->targetLosses() != targetLossesSeen_) {
        targetLossesSeen_ = device_->targetLosses();
        still_.reset();
        copies_.reset();
    }
    if (stillLayer_) {
        still_.draw(device_->sdl(), SDL_GetRenderTarget(device_->sdl()), device_->width(),
                    device_->height(), clear, list_, copies, device_->frameStamp());
    } else {
        clearTo(device_->sdl(), background);
        for (size_t i = 0; i < list_.size(); ++i)
            list_.issue(device_->sdl(), i, copies);
        // Everything was drawn anew, so the stamp moves to tell a drawer that the frame no longer
        // holds its own last picture.
        ++*device_->frameStamp();
    }
    textures_->endFrame();
    copies_.endFrame();
    ++frames_;
}

void RenderSystem::setStillLayer(bool on) {
    stillLayer_ = on;
    // Dropped at once, so that turning the layer on again starts from nothing and not from an old
    // frame.
    if (!on)
        still_.reset();
}

void RenderSystem::setScaledCopies(bool on) {
    scaledCopies_ = on;
    if (!on)
        copies_.reset();
}

Image RenderSystem::renderToImage(World& world, const Camera& camera, int width, int height) {
    if (width <= 0 || height <= 0 || width > device_->maxTextureSize() ||
        height > device_->maxTextureSize()) {
        log::error("render to image: " + std::to_string(width) + "x" + std::to_string(height) +
                   " is outside 1.." + std::to_string(device_->maxTextureSize()));
        return {};
    }
    SDL_Renderer* r = device_->sdl();
    SDL_Texture* target =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        log::error(std::string("render to image: ") + SDL_GetError());
        return {};
    }
    // The call may come from a renderer in the middle of a frame, so the target in use is
    // remembered and set again afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, target);
    clearTo(r, camera.backgroundColor);
    bool deferring = textures_->setDeferring(false); // drawn at once, maybe inside a frame
    drawWorld(world, View::of(camera, width, height), nullptr);
    textures_->setDeferring(deferring);
    // readTarget reads the current target, so this has to happen before the previous one is set
    // again.
    Image image = device_->readTarget(width, height);
    SDL_SetRenderTarget(r, previous);
    SDL_DestroyTexture(target);
    return image;
}

// Adds the rendered picture to the world's sprite library under `name` and returns the library's
// entry. The result is null when the world has no library, which is checked before any drawing, or
// when the image comes back empty.
const SpriteAsset* RenderSystem::renderToSprite(World& world, const Camera& camera, int width,
                                                int height, std::string name) {
    SpriteLibrary* sprites = spriteLibraryOf(world);
    if (!sprites)
        return nullptr;
    Image image = renderToImage(world, camera, width, height);
    if (image.empty())
        return nullptr;
    return &sprites->add(std::move(name), std::move(image));
}

} // namespace engine
