/*
 * Turns sprite assets into SDL textures and keeps them until they go unused, with several
 * rasterisations per SVG at stepped scales. sprite() finds an entry or has make() build one; while
 * deferring_ is set it queues missing SVGs instead, and makeDeferred() builds them together.
 * Rasters can also be made ahead: prepare() queues them, prepareLoop() fills them on its own
 * thread and takePrepared() hands them over. That list is shared under prepMutex_, while entries_
 * and deferred_ have no lock and belong to the thread that owns the renderer, where the textures
 * are made too. endFrame() advances the frame count by which textures and prepared rasters expire.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

namespace {

// Fully transparent pixels take the colour of their visible neighbours, so filtering at the
// picture's edges blends towards the edge's own colour instead of black.
void bleedIntoTransparent(SDL_Surface* s) {
    if (SDL_MUSTLOCK(s))
        SDL_LockSurface(s);
    int w = s->w, h = s->h;
    auto* base = static_cast<uint8_t*>(s->pixels);
    std::vector<uint8_t> source(base, base + size_t(s->pitch) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = base + size_t(y) * s->pitch + size_t(x) * 4;
            if (p[3] != 0)
                continue;
            // Neighbours count by their alpha, so faint ones barely tint the result: red 255 at
            // alpha 255 beside red 0 at alpha 85 gives 65025 / 340 = 191.
            int r = 0, g = 0, b = 0, weight = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const uint8_t* q = source.data() + size_t(ny) * s->pitch + size_t(nx) * 4;
                    r += q[0] * q[3];
                    g += q[1] * q[3];
                    b += q[2] * q[3];
                    weight += q[3];
                }
            // Without a visible neighbour the colour stays as it was, so the bleed reaches one
            // pixel out. Alpha is not touched, and the pixel remains invisible.
            if (weight > 0) {
                p[0] = static_cast<uint8_t>(r / weight);
                p[1] = static_cast<uint8_t>(g / weight);
                p[2] = static_cast<uint8_t>(b / weight);
            }
        }
    }
    if (SDL_MUSTLOCK(s))
        SDL_UnlockSurface(s);
}

// A loaded picture made ready for a texture: RGBA with its edges bled, then the frame's own
// format (the software renderer blends it without converting). Takes the surface.
SDL_Surface* readyForTexture(SDL_Surface* surface) {
    // Null passes through, so callers can hand over a loader's result unchecked.
    if (!surface)
        return nullptr;
    // RGBA32 means the bytes lie as R, G, B, A on any platform, which is what lets the bleeding
    // take p[3] as alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba)
        return nullptr;
    bleedIntoTransparent(rgba);
    SDL_Surface* native = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rgba);
    return native;
}

bool readBytes(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

// The worker count serves twice: for the frame's pool made here and for the separate pool
// prepareLoop() makes on its thread.
TextureCache::TextureCache(std::shared_ptr<RenderDevice> device, SpriteDiskCache disk, int workers)
    : device_(std::move(device)), disk_(std::move(disk)), pool_(workers), prepWorkers_(workers) {}

TextureCache::~TextureCache() {
    {
        // Set under the lock, so the thread cannot miss the wake between testing the flag and
        // going to sleep.
        std::lock_guard<std::mutex> lock(prepMutex_);
        prepStop_ = true;
    }
    prepWake_.notify_all();
    if (prepThread_.joinable())
        prepThread_.join();
    // Only after the join, since until then the thread may still write into these rasters.
    for (auto& p : prepared_)
        release(p->raster);
    for (auto& [name, list] : entries_)
        for (auto& e : list)
            if (e.texture)
                SDL_DestroyTexture(e.texture);
}

// Rounds up to the next quarter power of two, so that a slow zoom reuses pictures: 1.1 becomes
// 2^0.25, about 1.19. The small subtraction keeps a scale that rounding left just above a step
// from jumping to the next, and the floor of 1e-4 keeps zero and negative scales out of the
// logarithm.
float TextureCache::bucketScale(float wanted) {
    float steps = std::ceil(std::log2(std::max(wanted, 1e-4f)) * 4.0f - 1e-3f);
    return std::exp2(steps / 4.0f);
}

size_t TextureCache::textureCount() const {
    size_t n = 0;
    for (auto& [name, list] : entries_)
        n += list.size();
    return n;
}

// The limit is applied twice because the rounding can pass it again. For a sprite 1000 px wide and
// a limit of 8192, a wanted 9 is cut to 8.192, rounds up to about 9.51 and is cut back to 8.192.
float TextureCache::madeScale(const SpriteAsset& asset, float wanted) const {
    int largest = std::max(1, std::max(asset.pixelWidth, asset.pixelHeight));
    float maxScale = float(std::min(device_->maxTextureSize(), 8192)) / largest;
    return std::min(bucketScale(std::min(wanted, maxScale)), maxScale);
}

Texture TextureCache::sprite(const SpriteAsset& asset, float scale) {
    auto& list = entries_[asset.name];
    // Stale pictures of a replaced in-memory sprite go first.
    for (auto it = list.begin(); it != list.end();) {
        if (it->revision != asset.revision) {
            if (it->texture)
                SDL_DestroyTexture(it->texture);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    Entry* best = nullptr;
    // PNG and memory pictures have one entry, made at their own size; the scale asked for plays no
    // part.
    if (asset.kind != SpriteKind::Svg) {
        if (!list.empty())
            best = &list.front();
    } else {
        int largest = std::max(1, std::max(asset.pixelWidth, asset.pixelHeight));
        float maxScale = float(std::min(device_->maxTextureSize(), 8192)) / largest;
        float wanted = std::min(scale, maxScale);
        // The smallest picture that is large enough wins, up to twice the wanted scale: for 1.5,
        // among 1, 1.68 and 2.83, it is 1.68. Larger ones would be shrunk too far when drawn.
        for (auto& e : list)
            if (e.scale >= wanted * 0.999f && e.scale <= wanted * 2.0f &&
                (!best || e.scale < best->scale))
                best = &e;
        if (!best) {
            // A failed file stays failed: reuse its empty entry whatever the scale.
            for (auto& e : list)
                if (!e.texture)
                    best = &e;
        }
        if (!best) {
            float made = madeScale(asset, scale);
            if (deferring_) {
                // Made with the frame's other new pictures (makeDeferred()): the frame is then
                // recorded again. A picture already asked for this frame serves as it would.
                for (const Deferred& d : deferred_)
                    if (d.asset.name == asset.name && d.scale >= wanted * 0.999f &&
                        d.scale <= wanted * 2.0f)
                        return {};
                deferred_.push_back({asset, made});
                // No entry is added for the empty result, so the next recording finds the finished
                // picture instead of a blank one.
                return {};
            }
            list.push_back(make(asset, made));
            best = &list.back();
        }
    }
    // Only PNG and memory sprites come here without an entry. A failed load is stored as well, so
    // it is not tried again each frame.
    if (!best) {
        list.push_back(make(asset, 1));
        best = &list.back();
    }
    // This stamp is what keeps the texture past endFrame().
    best->lastUsed = frame_;
    return {best->texture, best->width, best->height, best->id};
}

// Sizes round up so that the raster is never smaller than asked: 33 px at 1.19 is 39.27 and
// becomes 40. The disk key is made from the file's bytes and this size, not from its path.
bool TextureCache::readAndKey(const SpriteAsset& asset, float scale, Raster& r) {
    int w = std::max(1, int(std::ceil(asset.pixelWidth * scale)));
    int h = std::max(1, int(std::ceil(asset.pixelHeight * scale)));
    r.read = readBytes(asset.file, r.bytes);
    if (r.read)
        r.key = SpriteDiskCache::keyFor(r.bytes, w, h);
    return r.read;
}

// Uses no renderer, so prepareLoop() may call it on its thread. Afterwards, read without a surface
// means a miss whose bytes rasterise() still needs; read being false means the file could not be
// read.
void TextureCache::fromDisk(const SpriteAsset& asset, float scale, Raster& r) const {
    if (!readAndKey(asset, scale, r))
        return;
    r.surface = disk_.load(r.key);
    if (r.surface)
        r.bytes = std::string(); // only a rasterisation needs the file
}

// Creates textures, so unlike fromDisk() it must stay on the renderer's thread. On a miss or a
// failure the bytes and the key remain in r for rasterise().
void TextureCache::fromDiskToTexture(const SpriteAsset& asset, float scale, Raster& r) {
    if (!device_->isSoftware() || !disk_.enabled()) {
        fromDisk(asset, scale, r);
        return;
    }
    if (!readAndKey(asset, scale, r))
        return;
    const int w = r.key.width, h = r.key.height;
    std::error_code ec;
    // Checked before a texture is created, so that a miss costs none. An error from the file
    // system counts as absent.
    if (!std::filesystem::exists(disk_.fileFor(r.key), ec))
        return; // to be rasterised
    // The software renderer's texture is a surface of this format: the stored pixels are read
    // into it, with no surface between and no copy.
    SDL_Texture* t = SDL_CreateTexture(device_->sdl(), SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    if (t && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
        bool ok = disk_.loadInto(r.key, pixels, pitch);
        SDL_UnlockTexture(t);
        if (ok) {
            // A texture made from a surface takes over its blend mode; this one has no surface, so
            // the mode is set here.
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            r.texture = t;
            r.bytes = std::string();
            return;
        }
    }
    if (t)
        SDL_DestroyTexture(t);
}

// Runs on pool threads, one Raster per call. SDL keeps its error text per thread, so the text is
// copied into r.error for make() to report from another thread.
void TextureCache::rasterise(Raster& r) const {
    if (SDL_RWops* rw = SDL_RWFromConstMem(r.bytes.data(), int(r.bytes.size()))) {
        r.surface = readyForTexture(IMG_LoadSizedSVG_RW(rw, r.key.width, r.key.height));
        SDL_RWclose(rw);
        // The key names this exact size, so a raster of any other size is not stored.
        if (r.surface && r.surface->w == r.key.width && r.surface->h == r.key.height)
            disk_.store(r.key, r.surface);
    }
    if (!r.surface)
        r.error = IMG_GetError();
    // Set on failure too, which keeps make() and makeDeferred() from rasterising a bad file again.
    r.tried = true;
}

// Clearing the pointers makes a second call harmless. A raster may hold a texture, so this belongs
// on the renderer's thread.
void TextureCache::release(Raster& r) {
    if (r.surface)
        SDL_FreeSurface(r.surface);
    if (r.texture)
        SDL_DestroyTexture(r.texture);
    r.surface = nullptr;
    r.texture = nullptr;
}

// Spreads the uploads over frames: pixels is a budget tested before each picture, so the last one
// may overrun it. With 1,000,000 and pictures of 800 x 800, two are made and the rest wait for a
// later call.
void TextureCache::texturePrepared(long long pixels) {
    std::lock_guard<std::mutex> lock(prepMutex_);
    for (auto& p : prepared_) {
        Raster& r = p->raster;
        if (pixels <= 0)
            break;
        if (p->state != Prepared::State::Ready || !r.surface || r.texture)
            continue;
        pixels -= (long long)r.surface->w * r.surface->h;
        r.texture = SDL_CreateTextureFromSurface(device_->sdl(), r.surface);
        if (r.texture) { // else made from the surface when it is taken
            SDL_FreeSurface(r.surface);
            r.surface = nullptr;
        }
    }
}

namespace {
// Scales are compared exactly, so a picture prepared ahead is found only if it was asked for at
// the scale madeScale() returns.
bool samePicture(const SpriteAsset& a, float aScale, const SpriteAsset& b, float bScale) {
    return aScale == bScale && a.name == b.name && a.revision == b.revision && a.file == b.file;
}
} // namespace

void TextureCache::prepare(std::vector<Wanted> wanted, int keepFrames) {
    if (prepWorkers_ <= 0)
        return; // no threads asked for (TRUFFLO_WORKERS=0): every picture is made when drawn
    {
        std::lock_guard<std::mutex> lock(prepMutex_);
        // With frame_ at 10 and keepFrames 3, an item lasts through frame 13 and goes in the
        // endFrame() that reaches 14.
        const uint64_t until = frame_ + uint64_t(std::max(keepFrames, 0));
        std::vector<std::unique_ptr<Prepared>> kept;
        for (auto& p : prepared_) {
            bool asked = false;
            for (auto& w : wanted)
                asked = asked || samePicture(p->asset, p->scale, w.asset, w.scale);
            if (asked)
                p->until = until;
            else if (p->state != Prepared::State::Working)
                release(p->raster); // not begun, or ready and no longer wanted
            if (asked || p->state == Prepared::State::Working)
                kept.push_back(std::move(p)); // one under way finishes, then expires
        }
        prepared_ = std::move(kept);
        for (auto& w : wanted) {
            if (w.asset.kind != SpriteKind::Svg)
                continue;
            // Items added earlier in this loop count too, so a picture listed twice is queued
            // once.
            bool have = false;
            for (auto& p : prepared_)
                have = have || samePicture(p->asset, p->scale, w.asset, w.scale);
            if (have)
                continue;
            auto p = std::make_unique<Prepared>();
            p->asset = std::move(w.asset);
            p->scale = w.scale;
            p->until = until;
            prepared_.push_back(std::move(p));
        }
        // Started on first use. The new thread waits for the lock held here and so sees the
        // finished list.
        if (!prepThread_.joinable())
            prepThread_ = std::thread([this] { prepareLoop(); });
    }
    prepWake_.notify_all();
}

void TextureCache::cancelPrepared() {
    std::lock_guard<std::mutex> lock(prepMutex_);
    for (auto it = prepared_.begin(); it != prepared_.end();) {
        // The thread holds a plain pointer to an item under way, so it cannot be erased here; with
        // until at 0, the first endFrame() after it is ready drops it.
        if ((*it)->state == Prepared::State::Working) {
            (*it)->until = 0; // dropped once ready
            ++it;
        } else {
            release((*it)->raster);
            it = prepared_.erase(it);
        }
    }
}

TextureCache::PreparedStats TextureCache::preparedStats() const {
    std::lock_guard<std::mutex> lock(prepMutex_);
    PreparedStats s;
    // Counts the ready items as well, not just those still to be made.
    s.pending = prepared_.size();
    for (auto& p : prepared_)
        s.ready += p->state == Prepared::State::Ready;
    s.taken = preparedTaken_;
    return s;
}

void TextureCache::waitPrepared() const {
    std::unique_lock<std::mutex> lock(prepMutex_);
    // A failed picture also ends as Ready, so failures do not hold this up; an empty list returns
    // at once.
    prepDone_.wait(lock, [&] {
        for (auto& p : prepared_)
            if (p->state != Prepared::State::Ready)
                return false;
        return true;
    });
}

// True means that the item was taken, not that it has a picture: out may carry only an error. A
// queued item is removed, so the thread does not make it a second time.
bool TextureCache::takePrepared(const SpriteAsset& asset, float scale, Raster& out) {
    std::unique_lock<std::mutex> lock(prepMutex_);
    auto it = std::find_if(prepared_.begin(), prepared_.end(), [&](const auto& p) {
        return samePicture(p->asset, p->scale, asset, scale);
    });
    if (it == prepared_.end())
        return false;
    Prepared* p = it->get();
    if (p->state == Prepared::State::Queued) { // not begun: the caller makes it at once
        prepared_.erase(it);
        return false;
    }
    // Waiting for work under way beats starting it over. The wait gives up the lock, which is why
    // the item is looked up again by address before it is erased.
    prepDone_.wait(lock, [&] { return p->state == Prepared::State::Ready; });
    out = std::move(p->raster);
    // Cleared so that out is the only owner.
    p->raster.surface = nullptr;
    p->raster.texture = nullptr;
    prepared_.erase(std::find_if(prepared_.begin(), prepared_.end(),
                                 [&](const auto& q) { return q.get() == p; }));
    ++preparedTaken_;
    return true;
}

void TextureCache::prepareLoop() {
    // Pictures read from the disk cache one after the other, the ones it lacks rasterised on a
    // pool of this thread's own (the frame's pool belongs to the main thread).
    WorkerPool pool(prepWorkers_);
    std::unique_lock<std::mutex> lock(prepMutex_);
    while (true) {
        std::vector<Prepared*> batch;
        prepWake_.wait(lock, [&] {
            if (prepStop_)
                return true;
            for (auto& p : prepared_)
                if (p->state == Prepared::State::Queued)
                    return true;
            return false;
        });
        // Tested only between batches: the destructor's join waits for the batch in progress.
        if (prepStop_)
            return;
        for (auto& p : prepared_)
            if (p->state == Prepared::State::Queued) {
                p->state = Prepared::State::Working;
                batch.push_back(p.get());
            }
        // Items under way are not erased by the main thread, so their pointers hold.
        lock.unlock();
        // Takes the lock itself, so it must be called with the lock released. Raster and state
        // change under one lock, and a waiter that sees Ready also sees the pixels.
        auto finish = [&](Prepared* p, Raster&& r) {
            std::lock_guard<std::mutex> done(prepMutex_);
            p->raster = std::move(r);
            p->state = Prepared::State::Ready;
            prepDone_.notify_all();
        };
        std::vector<std::pair<Prepared*, Raster>> misses;
        for (Prepared* p : batch) {
            Raster r;
            fromDisk(p->asset, p->scale, r);
            // Hits are handed over at once, before the slower misses begin. An unreadable file is
            // finished here too, as Ready without a picture.
            if (r.read && !r.surface)
                misses.emplace_back(p, std::move(r));
            else
                finish(p, std::move(r));
        }
        pool.run(misses.size(), [&](size_t k) {
            rasterise(misses[k].second);
            finish(misses[k].first, std::move(misses[k].second));
        });
        lock.lock();
    }
}

bool TextureCache::makeDeferred() {
    // While this stays false, sprite() makes a missing picture at once instead of queueing it.
    deferring_ = false;
    if (deferred_.empty())
        return false;
    // The disk cache is read here, one picture after the other, each made a texture at once
    // (copying memory gains nothing from more threads, and few pictures wait in memory). The
    // ones it does not hold are rasterised on the pool a few at a time, each into its own slot,
    // and made textures here in the order they were asked for.
    std::vector<std::pair<size_t, Raster>> misses;
    for (size_t i = 0; i < deferred_.size(); ++i) {
        Raster r;
        if (!takePrepared(deferred_[i].asset, deferred_[i].scale, r))
            fromDiskToTexture(deferred_[i].asset, deferred_[i].scale, r);
        // A raster made ahead that failed has tried set, so it goes straight to make(), which logs
        // it and leaves an empty entry.
        if (r.read && !r.surface && !r.texture && !r.tried)
            misses.emplace_back(i, std::move(r));
        else
            entries_[deferred_[i].asset.name].push_back(
                make(deferred_[i].asset, deferred_[i].scale, &r));
    }
    // Bounds how many finished surfaces wait for their textures: 3 workers give chunks of 8, so 20
    // misses go as 8, 8 and 4.
    const size_t chunk = 2 * size_t(pool_.workers() + 1);
    for (size_t from = 0; from < misses.size(); from += chunk) {
        const size_t n = std::min(chunk, misses.size() - from);
        pool_.run(n, [&](size_t k) { rasterise(misses[from + k].second); });
        for (size_t k = from; k < from + n; ++k) {
            const Deferred& d = deferred_[misses[k].first];
            entries_[d.asset.name].push_back(make(d.asset, d.scale, &misses[k].second));
        }
    }
    deferred_.clear();
    return true;
}

// Returns an entry even on failure, then with a null texture. done is a raster the caller already
// has; when it is null, an SVG is taken from the prepared ones, the disk cache or a fresh
// rasterisation, in that order.
TextureCache::Entry TextureCache::make(const SpriteAsset& asset, float scale, Raster* done) {
    Entry e;
    Raster one; // an SVG made here, one by one
    e.scale = scale;
    e.revision = asset.revision;
    e.lastUsed = frame_;
    SDL_Renderer* r = device_->sdl();
    if (asset.kind == SpriteKind::Memory) {
        // A memory asset must carry its image, as add() ensures. Its pixels are uploaded as they
        // are, without edge bleeding.
        const Image& img = *asset.image;
        e.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      img.width(), img.height());
        if (e.texture) {
            SDL_UpdateTexture(e.texture, nullptr, img.bytes(), img.pitch());
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
    } else if (asset.kind == SpriteKind::Svg) {
        if (!done) {
            if (!takePrepared(asset, scale, one))
                fromDiskToTexture(asset, scale, one);
            if (one.read && !one.surface && !one.texture && !one.tried)
                rasterise(one);
            done = &one;
        }
        if (done->texture) {
            e.texture = done->texture;
            // The entry owns the texture now.
            done->texture = nullptr;
        } else if (SDL_Surface* native = done->surface) {
            e.texture = SDL_CreateTextureFromSurface(r, native);
            SDL_FreeSurface(native);
        }
    } else if (SDL_Surface* native = readyForTexture(IMG_Load(asset.file.string().c_str()))) {
        e.texture = SDL_CreateTextureFromSurface(r, native);
        SDL_FreeSurface(native);
    }
    if (!e.texture) {
        log::error("sprite '" + asset.name + "': cannot make a texture from " +
                   (asset.file.empty() ? std::string("its picture") : asset.file.string()) + ": " +
                   (done && !done->error.empty() ? done->error : std::string(IMG_GetError())));
        return e;
    }
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    // The size comes from the texture because an SVG's raster differs from the asset's own pixel
    // size at most scales.
    SDL_QueryTexture(e.texture, nullptr, nullptr, &e.width, &e.height);
    e.id = device_->newTextureId();
    return e;
}

void TextureCache::forgetTextures() {
    // Entries of failed files go as well, so those files are tried again at their next use.
    for (auto& [name, list] : entries_)
        for (auto& e : list)
            if (e.texture)
                SDL_DestroyTexture(e.texture);
    entries_.clear();
    deferred_.clear();
    cancelPrepared(); // textures made ahead went too
}

void TextureCache::endFrame(int keepFrames) {
    texturePrepared();
    ++frame_;
    {
        std::lock_guard<std::mutex> lock(prepMutex_);
        for (auto it = prepared_.begin(); it != prepared_.end();) {
            // An item under way outlives its term, since the thread still writes to it; a later
            // call drops it once it is ready.
            if ((*it)->state != Prepared::State::Working && (*it)->until < frame_) {
                release((*it)->raster);
                it = prepared_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& [name, list] : entries_) {
        for (auto it = list.begin(); it != list.end();) {
            // With keepFrames 2, a texture last used in frame 10 goes when frame_ reaches 13.
            // Entries without a texture stay, which keeps a failed file from being loaded and
            // logged over and over.
            if (it->texture && frame_ - it->lastUsed > uint64_t(keepFrames)) {
                SDL_DestroyTexture(it->texture);
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    }
}

} // namespace engine
