#pragma once
// The unchanged part of the frame kept as one picture. Each frame is recorded as a DrawList;
// commands equal to the last frame's (same part, same texture, same pixels on screen) that no
// changed command drawn before them overlaps go into the layer, drawn once over the clear
// colour; the frame is then the layer copied as it is plus the other commands in their order.
// When the still set changes, the layer is drawn again only where its commands differ (at once,
// so a frame where a command joins or leaves still draws over the layer); it is drawn whole
// only when most of it changed, and then once the still set has stayed the same for a frame.
// Commands that touch disjoint pixels can swap places without changing a pixel, so the result
// is the picture the frame's commands make when drawn one by one.
// When the target still holds the last frame's picture, only the rectangles where the two
// frames' commands differ are drawn again, clipped to them. A clipped copy gives the pixels of
// the whole copy, except a stretched copy in the software renderer (it cuts its source to the
// clip): a rectangle a stretch without a kept scaled copy overlaps grows to hold all of it.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/DamageRects.h"
#include "engine/render/DrawList.h"

namespace engine {

class ScaledCopies;

class StillLayer {
public:
    StillLayer() = default;
    ~StillLayer();
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;

    // Draws `frame` (recorded over `clear`) into the renderer's current target of the given size.
    // The last frame's list is kept for the next comparison.
    // Scaled copies come from `copies` when given (the software renderer). `targetStamp`
    // counts the whole frames drawn into the target by anyone (and its resizes): when it moved
    // since this layer drew, the target holds another picture and the frame is drawn whole;
    // null: only this layer draws into the target.
    void draw(SDL_Renderer* renderer, SDL_Texture* target, int width, int height, SDL_Color clear,
              DrawList& frame, ScaledCopies* copies = nullptr, uint64_t* targetStamp = nullptr);
    // Forgets the layer (the device lost its textures, or a test wants the plain path).
    void reset();

    // What the last frame did, for benchmarks and tests.
    struct Stats {
        size_t commands = 0; // recorded (after culling)
        size_t fromLayer = 0;
        bool rebuilt = false;      // the layer drawn again, whole or in part
        bool layerPartial = false; // only where its commands changed
        long long layerPixels = 0;
        bool partial = false; // only the changed rectangles drawn
        long long pixels = 0; // of the rectangles drawn again (the whole frame when not partial)
        size_t issued = 0;    // commands sent to the renderer for the frame (clipped ones count
                              // once per rectangle)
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
    using KeyIndex = std::unordered_map<Key, size_t, KeyHash>;

    // The damaged rectangles between the last frame and `frame`; false when the whole frame is
    // to be drawn.
    bool findDamage(const DrawList& frame, const std::vector<size_t>& drawn, ScaledCopies* copies,
                    int width, int height);
    // Adds to damage_ the boxes where drawing the commands `order` of `now` differs from
    // drawing all of `before` (whose commands `beforeIndex` finds by key): new, changed, gone
    // and reordered commands.
    void addDifferences(const DrawList& now, const std::vector<size_t>* order,
                        const DrawList& before, const KeyIndex& beforeIndex);
    // Turns damage_ into at most a few disjoint rectangles on the target that hold whole every
    // stretch a clip would cut among the commands `drawn` of `frame`; false when drawing all of
    // it costs no more.
    bool settleDamage(const DrawList& frame, const std::vector<size_t>& drawn, ScaledCopies* copies,
                      int width, int height);
    // Draws the still commands again into the layer where they differ from what it holds;
    // false when that is most of it (then it is drawn whole).
    bool updateLayer(SDL_Renderer* r, const DrawList& frame, ScaledCopies* copies);
    // Sends the commands `order` of `frame` that touch `clip`, over the layer or the clear colour.
    void drawClipped(SDL_Renderer* r, const DrawList& frame, const std::vector<size_t>& order,
                     bool overLayer, const SDL_Rect& clip, SDL_Color clear, ScaledCopies* copies);

    DrawList last_;    // the previous frame
    DrawList inLayer_; // the commands the layer holds, in order
    KeyIndex lastIndex_, inLayerIndex_;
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
    // What the target holds: the last frame, drawn by this layer, when pictureValid_.
    bool pictureValid_ = false;
    SDL_Renderer* pictureRenderer_ = nullptr;
    SDL_Texture* pictureTarget_ = nullptr;
    int pictureWidth_ = 0, pictureHeight_ = 0;
    SDL_Color pictureClear_{0, 0, 0, 0};
    uint64_t pictureStamp_ = 0;
    DamageRects damage_;
    std::vector<uint8_t> matchedOld_;
    std::vector<size_t> all_;
};

} // namespace engine
