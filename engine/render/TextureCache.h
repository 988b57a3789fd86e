#pragma once
// GPU textures of sprites at the resolution they are drawn. SVG sprites are rasterised at the
// scale the screen needs, in steps of a quarter octave; a larger texture already made is reused
// when it is at most twice the size needed. PNG and in-memory pictures have one texture each.
// Textures not drawn for a few seconds are released. While deferring, new SVG pictures are
// only noted; makeDeferred() then reads them from the disk cache and rasterises the ones it
// does not hold on a pool of worker threads; the textures made and picked are the ones asking
// one by one would give.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/WorkerPool.h"
#include "engine/render/SpriteDiskCache.h"
#include "engine/render/SpriteLibrary.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class RenderDevice;

struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0; // pixels
    uint64_t id = 0;           // unique per texture made (0: not known to the device)
    explicit operator bool() const { return texture != nullptr; }
};

class TextureCache {
public:
    // SVG rasterisations are also kept in `disk` (the user's cache folder by default);
    // `workers` threads help makeDeferred().
    explicit TextureCache(std::shared_ptr<RenderDevice> device,
                          SpriteDiskCache disk = SpriteDiskCache(),
                          int workers = WorkerPool::defaultWorkers());
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The sprite's texture for drawing one sprite pixel over `scale` target pixels. Empty
    // while deferring when the SVG picture is not made yet.
    Texture sprite(const SpriteAsset& asset, float scale);
    // From now on new SVG pictures wait for makeDeferred() (a frame being recorded); returns
    // whether it was deferring before, for setDeferring(previous) after a nested drawing.
    bool setDeferring(bool on) {
        bool was = deferring_;
        deferring_ = on;
        return was;
    }
    // Makes the pictures noted while deferring and stops deferring; true when there were any
    // (the frame that asked for them is to be recorded again).
    bool makeDeferred();
    // Marks the end of a frame; releases textures unused for `keepFrames` frames.
    void endFrame(int keepFrames = 300);

    // The SVG rasterisation scale chosen for a wanted scale (quarter-octave steps, at least it).
    static float bucketScale(float wanted);
    size_t textureCount() const;

private:
    struct Entry {
        SDL_Texture* texture = nullptr; // null: the file could not be read (not retried)
        int width = 0, height = 0;
        uint64_t id = 0;
        float scale = 1;
        uint64_t revision = 0;
        uint64_t lastUsed = 0;
    };
    struct Deferred {
        SpriteAsset asset;
        float scale = 1;
    };
    struct Raster {
        std::string bytes; // the SVG file
        SpriteDiskCache::Key key;
        bool read = false;              // the file could be read
        SDL_Surface* surface = nullptr; // taken by make()
        std::string error;
    };
    // The SVG at `scale` ready for a texture, from the disk cache; else `r` keeps the file for
    // rasterise().
    void fromDisk(const SpriteAsset& asset, float scale, Raster& r) const;
    // Rasterises (and stores) a picture the disk cache did not hold; safe on any thread.
    void rasterise(Raster& r) const;
    // `done`: the picture already rasterised (by makeDeferred); else it is made here.
    Entry make(const SpriteAsset& asset, float scale, Raster* done = nullptr);

    std::shared_ptr<RenderDevice> device_;
    SpriteDiskCache disk_;
    std::unordered_map<std::string, std::vector<Entry>> entries_;
    uint64_t frame_ = 0;
    bool deferring_ = false;
    std::vector<Deferred> deferred_;
    WorkerPool pool_;
};

} // namespace engine
