#pragma once
// GPU textures of sprites at the resolution they are drawn. SVG sprites are rasterised at the
// scale the screen needs, in steps of a quarter octave; a larger texture already made is reused
// when it is at most twice the size needed. PNG and in-memory pictures have one texture each.
// Textures not drawn for a few seconds are released.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteDiskCache.h"

struct SDL_Texture;

namespace engine {

class RenderDevice;
struct SpriteAsset;

struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0; // pixels
    uint64_t id = 0;           // unique per texture made (0: not known to the device)
    explicit operator bool() const { return texture != nullptr; }
};

class TextureCache {
public:
    // SVG rasterisations are also kept in `disk` (the user's cache folder by default).
    explicit TextureCache(std::shared_ptr<RenderDevice> device,
                          SpriteDiskCache disk = SpriteDiskCache());
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The sprite's texture for drawing one sprite pixel over `scale` target pixels.
    Texture sprite(const SpriteAsset& asset, float scale);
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
    Entry make(const SpriteAsset& asset, float scale);

    std::shared_ptr<RenderDevice> device_;
    SpriteDiskCache disk_;
    std::unordered_map<std::string, std::vector<Entry>> entries_;
    uint64_t frame_ = 0;
};

} // namespace engine
