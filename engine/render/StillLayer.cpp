#include "engine/render/StillLayer.h"

#include <algorithm>

namespace engine {

namespace {
bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
void clearTarget(SDL_Renderer* r, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
    SDL_RenderClear(r);
}
// Layers pay off only when they spare more than the copy of the whole frame they cost.
constexpr size_t kMinStill = 2;
constexpr uint32_t kSettleFrames = 3; // frames a command must stay the same to go in
} // namespace

StillLayer::~StillLayer() {
    reset();
}

void StillLayer::reset() {
    if (layer_)
        SDL_DestroyTexture(layer_);
    layer_ = nullptr;
    layerOwner_ = nullptr;
    inLayer_.clear();
    last_.clear();
    lastIndex_.clear();
    lastStillFor_.clear();
    lastStill_.clear();
}

void StillLayer::draw(SDL_Renderer* r, SDL_Texture* target, int width, int height, SDL_Color clear,
                      DrawList& frame) {
    stats_ = {};
    stats_.commands = frame.size();
    // Split the frame: still commands nothing changed before them covers, and the rest.
    still_.clear();
    moving_.clear();
    movingBounds_.clear();
    stillFor_.assign(frame.size(), 0);
    for (size_t i = 0; i < frame.size(); ++i) {
        const DrawCommand& c = frame[i];
        if (c.keepable()) {
            auto it = lastIndex_.find({c.owner, c.part});
            if (it != lastIndex_.end() && frame.same(i, last_, it->second))
                stillFor_[i] = lastStillFor_[it->second] + 1;
        }
        // Only what stayed for a few frames goes in: a picture that changes every other frame
        // (an animation slower than the frame rate, a body between physics steps) would make
        // the layer again and again.
        bool still = stillFor_[i] >= kSettleFrames;
        if (still)
            for (const SDL_Rect& b : movingBounds_)
                if (overlaps(b, c.bounds)) {
                    still = false;
                    break;
                }
        if (still) {
            still_.push_back(i);
        } else {
            moving_.push_back(i);
            movingBounds_.push_back(c.bounds);
        }
    }
    // The same still commands as last frame (each of them equals its last-frame self).
    bool settled = still_.size() == lastStill_.size();
    for (size_t k = 0; settled && k < still_.size(); ++k)
        settled = Key{frame[still_[k]].owner, frame[still_[k]].part} == lastStill_[k];
    lastStill_.clear();
    for (size_t i : still_)
        lastStill_.push_back({frame[i].owner, frame[i].part});

    bool sameTarget = layer_ && layerOwner_ == r && width_ == width && height_ == height &&
                      clear_.r == clear.r && clear_.g == clear.g && clear_.b == clear.b;
    bool layerHolds = sameTarget && inLayer_.size() == still_.size();
    for (size_t k = 0; layerHolds && k < still_.size(); ++k)
        layerHolds = frame.same(still_[k], inLayer_, k);

    // A new layer once the still part has settled; until then the frame is drawn plainly.
    if (!layerHolds && settled && still_.size() >= kMinStill) {
        // Draw the still part once into the layer.
        if (!sameTarget) {
            if (layer_)
                SDL_DestroyTexture(layer_);
            layer_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                                       height);
            layerOwner_ = r;
            width_ = width;
            height_ = height;
            if (layer_)
                SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        }
        clear_ = clear;
        inLayer_.clear();
        if (layer_ && SDL_SetRenderTarget(r, layer_) == 0) {
            clearTarget(r, clear);
            for (size_t i : still_) {
                frame.issue(r, i);
                inLayer_.copyFrom(frame, i);
            }
            SDL_SetRenderTarget(r, target);
            layerHolds = true;
            stats_.rebuilt = true;
            ++rebuilds_;
        } else {
            SDL_SetRenderTarget(r, target);
        }
    }

    if (layerHolds && !still_.empty()) {
        SDL_RenderCopy(r, layer_, nullptr, nullptr);
        for (size_t i : moving_)
            frame.issue(r, i);
        stats_.fromLayer = still_.size();
    } else {
        clearTarget(r, clear);
        for (size_t i = 0; i < frame.size(); ++i)
            frame.issue(r, i);
    }

    // This frame is the next one's reference.
    std::swap(last_, frame);
    frame.clear();
    std::swap(lastStillFor_, stillFor_);
    lastIndex_.clear();
    for (size_t i = 0; i < last_.size(); ++i)
        lastIndex_.emplace(Key{last_[i].owner, last_[i].part}, i);
}

} // namespace engine
