#pragma once
// Draws the world each frame: the main camera's background, then every active, enabled
// renderer ordered back to front by (sorting layer, order in layer, hierarchy order: parents
// before children, earlier siblings and roots first; z orders nothing), then the overlays (the
// UI). Also renders a camera once into a picture.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/StillLayer.h"

namespace engine {

class Camera;
class DrawContext;
class RenderDevice;
class Renderer;
class TextureCache;
class World;
struct SpriteAsset;
struct View;

// Something drawn over the world with the same device (the UI canvases).
class OverlayPainter {
public:
    virtual ~OverlayPainter() = default;
    virtual void paintOverlay(World& world, DrawContext& context) = 0;
};

class RenderSystem : public System {
public:
    explicit RenderSystem(std::shared_ptr<RenderDevice> device);
    ~RenderSystem() override;

    void render(World& world) override;

    // Renders the camera's view of the world (no overlays) once into a width x height picture.
    // Empty (and a log line) when the device cannot.
    Image renderToImage(World& world, const Camera& camera, int width, int height);
    // The same picture registered as an in-memory sprite under `name` (pivot at the centre,
    // 100 pixels per unit); nullptr on failure.
    const SpriteAsset* renderToSprite(World& world, const Camera& camera, int width, int height,
                                      std::string name);

    void addOverlay(OverlayPainter* painter);
    void removeOverlay(OverlayPainter* painter);

    // The renderers of the world in the order they are drawn. Kept between frames: the
    // renderers of active objects in hierarchy order are found again only when the world's
    // layout stamp moved (objects made, destroyed, reparented, reordered, activated or
    // deactivated, components added or removed); each frame then reads their enabled flags and
    // sort keys and sorts again only when one of them changed.
    std::vector<Renderer*> drawOrder(World& world) const;
    // How many times the renderers were looked for among the objects, and sorted, so far.
    uint64_t drawerSearches() const { return drawerSearches_; }
    uint64_t drawerSorts() const { return drawerSorts_; }

    // Whether the unchanged part of the frame is kept as one picture (on by default; the
    // pixels are the same either way).
    void setStillLayer(bool on);
    const StillLayer& stillLayer() const { return still_; }
    // Whether the software renderer keeps the stretches of copies drawn at the same size frame
    // after frame (on by default; the pixels are the same either way).
    void setScaledCopies(bool on);
    const ScaledCopies& scaledCopies() const { return copies_; }

    RenderDevice& device() const { return *device_; }
    TextureCache& textures() const { return *textures_; }
    uint64_t framesRendered() const { return frames_; }

private:
    void drawWorld(World& world, const View& view, DrawList* list);
    const std::vector<Renderer*>& orderedDrawers(World& world) const;

    // A renderer of an active object, in hierarchy order, with its sorting layer's position as
    // last seen (looked up again when the layer's name changes).
    struct Drawer {
        Renderer* renderer;
        std::string layer;
        int layerIndex;
    };
    // This frame's drawers: enabled ones, with their sort keys, in hierarchy order.
    struct Drawn {
        Renderer* renderer;
        int64_t key;
        bool operator==(const Drawn&) const = default;
    };
    mutable std::vector<Renderer*> found_;
    mutable std::vector<Drawer> drawers_;
    mutable bool drawersKnown_ = false;
    mutable uint64_t drawersStamp_ = 0;
    mutable const void* drawersLayers_ = nullptr;
    mutable std::vector<Drawn> drawn_, drawnScratch_;
    mutable std::vector<Renderer*> order_;
    mutable uint64_t drawerSearches_ = 0;
    mutable uint64_t drawerSorts_ = 0;

    std::shared_ptr<RenderDevice> device_;
    std::unique_ptr<TextureCache> textures_;
    std::vector<OverlayPainter*> overlays_;
    DrawList list_;
    StillLayer still_;
    ScaledCopies copies_; // software renderer only
    bool stillLayer_ = true;
    bool scaledCopies_ = true;
    uint64_t frames_ = 0;
    uint64_t targetLossesSeen_ = 0;
    uint64_t deviceLossesSeen_ = 0;
};

} // namespace engine
