#pragma once
// Scaled copies of textures kept for the software renderer. SDL's software renderer draws a
// scaled, filtered copy by stretching the source into a temporary surface of the drawn size and
// blending that; a rotated one stretches into a temporary surface before rotating it. A sprite
// drawn at the same size frame after frame makes the same stretch each time, so the stretch is
// kept here as a texture of the drawn size and drawn 1:1: the same stretch code makes it, so the
// pixels are the ones the plain path gives.
//
// A rotated copy is kept the same way: the software renderer turns the stretched picture into a
// temporary surface and blends it at the whole-pixel position of the copy plus an offset that
// depends only on the size, the angle and the centre. A sprite that moves without turning (or
// stands) makes the same turned picture each frame; SDL's own turn, drawn once into a cleared
// target without blending, is kept cut to its visible pixels with that offset and blended 1:1,
// which gives the pixels of the plain path.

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
    // `visible`, when given, is set to the part of the copy with any alpha (blending the rest
    // leaves the target as it is), empty when none has.
    SDL_Texture* find(SDL_Renderer* renderer, SDL_Texture* texture, uint64_t textureId,
                      const SDL_Rect& src, int width, int height, SDL_Rect* visible = nullptr);
    // Whether that copy is made (asking nothing).
    bool has(uint64_t textureId, const SDL_Rect& src, int width, int height) const;

    // Turning is dearer than a stretch: a pose is kept once asked this many frames running (a
    // swinging sprite passes through a pose for a frame or two at the ends of its swing).
    static constexpr int kTurnFrames = 3;
    // A kept turned copy: drawn 1:1 with the copy's modulation and blending at (x + dx, y + dy),
    // where (x, y) is the whole-pixel position SDL gives the rotated copy (its dst truncated).
    struct Turned {
        SDL_Texture* texture = nullptr;
        int dx = 0, dy = 0, w = 0, h = 0;
    };
    // The part `src` of `texture` (known by `textureId`, never 0; `picture` is what to draw it
    // from, the same pixels, e.g. a kept stretch) drawn width x height, turned by `angle` degrees
    // about `centre` (in the drawn rectangle) with `flip`, as SDL_RenderCopyEx draws it; or null
    // under the rules of `find` (asked kTurnFrames frames running here, ARGB8888), and when the
    // renderer scales its drawing.
    const Turned* findTurned(SDL_Renderer* renderer, SDL_Texture* picture, const SDL_Rect& src,
                             uint64_t textureId, const SDL_Rect& keySrc, int width, int height,
                             double angle, SDL_FPoint centre, int flip);
    // Draws a kept turned copy for a rotated copy SDL would place at the whole pixels (x, y).
    static void drawTurned(SDL_Renderer* renderer, const Turned& turned, int x, int y,
                           SDL_Color color);
    size_t turned() const; // made and kept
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
        SDL_Rect visible{}; // the copy's pixels with any alpha
    };

    struct TurnKey {
        Key part;
        double angle;
        float cx, cy;
        int flip;
        bool operator==(const TurnKey&) const = default;
    };
    struct TurnKeyHash {
        size_t operator()(const TurnKey& k) const {
            size_t h = KeyHash()(k.part);
            h = h * 0x100000001b3ull ^ std::hash<double>()(k.angle);
            h = h * 0x100000001b3ull ^ std::hash<float>()(k.cx);
            h = h * 0x100000001b3ull ^ std::hash<float>()(k.cy);
            return h * 0x100000001b3ull ^ size_t(uint32_t(k.flip));
        }
    };
    struct TurnEntry {
        Turned turned;
        SDL_Renderer* owner = nullptr;
        uint64_t lastAsked = 0;
        int frames = 1; // frames running it was asked (a copy drawn twice in a frame counts once)
        bool tried = false; // made, or found impossible
    };
    bool makeTurned(SDL_Renderer* r, SDL_Texture* picture, const SDL_Rect& src, int width,
                    int height, double angle, SDL_FPoint centre, int flip, Turned& out);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<TurnKey, TurnEntry, TurnKeyHash> turns_;
    uint64_t frame_ = 1;
    uint64_t made_ = 0;
};

} // namespace engine
