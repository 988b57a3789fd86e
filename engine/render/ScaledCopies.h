#pragma once
// Scaled copies of textures kept for the software renderer. SDL's software renderer draws a
// scaled, filtered copy by stretching the source into a temporary surface of the drawn size and
// blending that; a rotated one stretches into a temporary surface before rotating it. A sprite
// drawn at the same size frame after frame makes the same stretch each time, so the stretch is
// kept here as a texture of the drawn size and drawn 1:1: the same stretch code makes it, so the
// pixels are the ones the plain path gives.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

class ScaledCopies {
public:
    ScaledCopies() = default;
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // The part `src` of `texture` (known by `textureId`, never 0) stretched to width x height,
    // or null: when no copy is needed (no stretch), when the texture is not ARGB8888 with linear
    // filtering, or when this stretch was not also asked the frame before (a size that changes
    // every frame would make a copy each frame for nothing).
    SDL_Texture* find(SDL_Renderer* renderer, SDL_Texture* texture, uint64_t textureId,
                      const SDL_Rect& src, int width, int height);
    // Whether that copy is made (asking nothing).
    bool has(uint64_t textureId, const SDL_Rect& src, int width, int height) const;
    // Ends a frame: copies not asked for `keepFrames` frames are released.
    void endFrame(int keepFrames = 120);
    // Releases every copy (the device lost its textures).
    void reset();

    size_t copies() const; // made and kept
    uint64_t made() const { return made_; }

private:
    struct Key {
        uint64_t textureId;
        int x, y, w, h; // the source part
        int width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            size_t h = std::hash<uint64_t>()(k.textureId);
            for (int v : {k.x, k.y, k.w, k.h, k.width, k.height})
                h = h * 0x100000001b3ull ^ size_t(uint32_t(v));
            return h;
        }
    };
    struct Entry {
        SDL_Texture* copy = nullptr;
        SDL_Renderer* owner = nullptr;
        uint64_t lastAsked = 0;
    };

    std::unordered_map<Key, Entry, KeyHash> entries_;
    uint64_t frame_ = 1;
    uint64_t made_ = 0;
};

} // namespace engine
