#pragma once
// The unchanged part of the frame kept as one picture. Each frame is recorded as a DrawList;
// commands equal to the last frame's (same part, same texture, same pixels on screen) that no
// changed command drawn before them overlaps go into the layer, drawn once over the clear
// colour; the frame is then the layer copied as it is plus the other commands in their order.
// Commands that touch disjoint pixels can swap places without changing a pixel, so the result
// is the picture the frame's commands make when drawn one by one.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class StillLayer {
public:
    StillLayer() = default;
    ~StillLayer();
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;

    // Draws `frame` (recorded over `clear`) into the renderer's current target of the given size.
    // The last frame's list is kept for the next comparison.
    void draw(SDL_Renderer* renderer, SDL_Texture* target, int width, int height, SDL_Color clear,
              DrawList& frame);
    // Forgets the layer (the device lost its textures, or a test wants the plain path).
    void reset();

    // What the last frame did, for benchmarks and tests.
    struct Stats {
        size_t commands = 0; // recorded (after culling)
        size_t fromLayer = 0;
        bool rebuilt = false;
    };
    const Stats& stats() const { return stats_; }
    uint64_t rebuilds() const { return rebuilds_; }

private:
    struct Key {
        const void* owner;
        uint32_t part;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.owner) ^ (size_t(k.part) * 0x9e3779b97f4a7c15ull);
        }
    };

    DrawList last_;    // the previous frame
    DrawList inLayer_; // the commands the layer holds, in order
    std::unordered_map<Key, size_t, KeyHash> lastIndex_;
    SDL_Texture* layer_ = nullptr;
    SDL_Renderer* layerOwner_ = nullptr;
    int width_ = 0, height_ = 0;
    SDL_Color clear_{0, 0, 0, 0};
    std::vector<size_t> still_, moving_;
    std::vector<uint32_t> stillFor_, lastStillFor_; // frames each command has stayed the same
    std::vector<Key> lastStill_;                    // last frame's still commands
    std::vector<SDL_Rect> movingBounds_;
    Stats stats_;
    uint64_t rebuilds_ = 0;
};

} // namespace engine
