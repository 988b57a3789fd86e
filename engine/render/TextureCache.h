#pragma once
// GPU textures of sprites at the resolution they are drawn. SVG sprites are rasterised at the
// scale the screen needs, in steps of a quarter octave; a larger texture already made is reused
// when it is at most twice the size needed. PNG and in-memory pictures have one texture each.
// Textures not drawn for a few seconds are released. While deferring, new SVG pictures are
// only noted; makeDeferred() then reads them from the disk cache and rasterises the ones it
// does not hold on a pool of worker threads; the textures made and picked are the ones asking
// one by one would give. prepare() reads or rasterises pictures ahead (the next scene's, while
// the fader darkens) on a thread of its own; a picture then made at exactly that size takes the
// prepared one instead of making it, so the pixels and the choice of textures do not change.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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
    // Forgets every texture (the device lost them): each is made again from its source when
    // next asked for.
    void forgetTextures();
    // Marks the end of a frame; releases textures unused for `keepFrames` frames.
    void endFrame(int keepFrames = 300);

    // The SVG rasterisation scale chosen for a wanted scale (quarter-octave steps, at least it).
    static float bucketScale(float wanted);
    // The scale a new picture of the SVG asked for at `wanted` is made at (the bucket, within
    // the device's largest texture).
    float madeScale(const SpriteAsset& asset, float wanted) const;
    size_t textureCount() const;

    // Pictures to read from the disk cache or rasterise ahead, each an SVG at the scale it would
    // be made at (madeScale). Replaces what an earlier call asked for and has not begun; what is
    // ready or under way and asked again is kept. Prepared pictures not taken within
    // `keepFrames` frames are dropped. Nothing is prepared by a cache without workers.
    struct Wanted {
        SpriteAsset asset;
        float scale = 1;
    };
    void prepare(std::vector<Wanted> wanted, int keepFrames = 120);
    // Makes textures of prepared pictures that are ready, up to about `pixels` pixels (a frame
    // while the fader is dark has time to spare); endFrame() calls it.
    void texturePrepared(long long pixels = 4'000'000);
    // Drops every prepared picture (waits for none).
    void cancelPrepared();
    // Prepared pictures, for tests and benchmarks: asked and not yet taken or dropped, of which
    // ready; and how many pictures were taken from them since the cache was made.
    struct PreparedStats {
        size_t pending = 0, ready = 0;
        uint64_t taken = 0;
    };
    PreparedStats preparedStats() const;
    // Waits until every prepared picture asked for is ready (tests, benchmarks).
    void waitPrepared() const;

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
        bool tried = false;             // rasterised (the surface, or the error, is final)
        SDL_Surface* surface = nullptr; // taken by make()
        SDL_Texture* texture = nullptr; // made from the surface ahead (a prepared picture)
        std::string error;
    };
    // Reads the SVG file and keys its picture at `scale` for the disk cache; false when the file
    // cannot be read.
    static bool readAndKey(const SpriteAsset& asset, float scale, Raster& r);
    // The SVG at `scale` ready for a texture, from the disk cache; else `r` keeps the file for
    // rasterise().
    void fromDisk(const SpriteAsset& asset, float scale, Raster& r) const;
    // fromDisk() on the main thread: with the software renderer the stored picture is read
    // straight into a new texture (r.texture) instead of a surface.
    void fromDiskToTexture(const SpriteAsset& asset, float scale, Raster& r);
    // Rasterises (and stores) a picture the disk cache did not hold; safe on any thread.
    void rasterise(Raster& r) const;
    // `done`: the picture already rasterised (by makeDeferred); else it is made here.
    Entry make(const SpriteAsset& asset, float scale, Raster* done = nullptr);

    // A picture prepared ahead: queued, being made by the preparing thread, or ready.
    struct Prepared {
        enum class State { Queued, Working, Ready } state = State::Queued;
        SpriteAsset asset;
        float scale = 1;
        uint64_t until = 0; // dropped after this frame
        Raster raster;
    };
    // The prepared picture of `asset` at `scale` into `out`, waiting for it when it is being
    // made; false when none was asked for or it was not begun (then it is made by the caller).
    bool takePrepared(const SpriteAsset& asset, float scale, Raster& out);
    void prepareLoop();
    static void release(Raster& r);

    std::shared_ptr<RenderDevice> device_;
    SpriteDiskCache disk_;
    std::unordered_map<std::string, std::vector<Entry>> entries_;
    uint64_t frame_ = 0;
    bool deferring_ = false;
    std::vector<Deferred> deferred_;
    WorkerPool pool_;

    mutable std::mutex prepMutex_;
    mutable std::condition_variable prepWake_, prepDone_;
    std::vector<std::unique_ptr<Prepared>> prepared_;
    uint64_t preparedTaken_ = 0;
    bool prepStop_ = false;
    int prepWorkers_ = 0;
    std::thread prepThread_; // started by the first prepare()
};

} // namespace engine
