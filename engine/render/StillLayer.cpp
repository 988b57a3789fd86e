#include "engine/render/StillLayer.h"

#include "engine/render/ScaledCopies.h"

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
// Changed rectangles drawn again at most; past this many boxes one box holds them all.
constexpr size_t kMaxRects = 8;
constexpr size_t kMaxBoxes = 64;
// Past this share of the frame, drawing it whole costs no more.
constexpr double kMaxDamagedShare = 0.6;

// A stretched copy the software renderer draws by itself (no kept scaled copy): clipped, its
// pixels would differ.
bool cutByClip(const DrawCommand& c, const ScaledCopies* copies) {
    if (!copies || c.kind != DrawCommand::Kind::Copy)
        return false;
    int w = static_cast<int>(c.dst.w), h = static_cast<int>(c.dst.h);
    if (w == c.src.w && h == c.src.h)
        return false;
    return !copies->has(c.textureId, c.src, w, h);
}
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
    inLayerIndex_.clear();
    last_.clear();
    lastIndex_.clear();
    pictureValid_ = false;
    lastStillFor_.clear();
    lastStill_.clear();
}

void StillLayer::draw(SDL_Renderer* r, SDL_Texture* target, int width, int height, SDL_Color clear,
                      DrawList& frame, ScaledCopies* copies, uint64_t* targetStamp) {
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

    // A layer of the right size is drawn again where its commands changed, at once; a new one
    // (or one mostly changed) once the still part has settled, until then the frame is drawn
    // plainly.
    if (!layerHolds && still_.size() >= kMinStill) {
        if (sameTarget && updateLayer(r, frame, copies)) {
            layerHolds = true;
        } else if (settled) {
            // Draw the still part once into the layer.
            if (!sameTarget) {
                if (layer_)
                    SDL_DestroyTexture(layer_);
                layer_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           width, height);
                layerOwner_ = r;
                width_ = width;
                height_ = height;
                if (layer_)
                    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
            }
            clear_ = clear;
            inLayer_.clear();
            inLayerIndex_.clear();
            if (layer_ && SDL_SetRenderTarget(r, layer_) == 0) {
                clearTarget(r, clear);
                for (size_t i : still_)
                    frame.issue(r, i, copies);
                SDL_SetRenderTarget(r, target);
                layerHolds = true;
                stats_.layerPixels = (long long)width * height;
            } else {
                SDL_SetRenderTarget(r, target);
            }
        }
        if (layerHolds) {
            inLayer_.clear();
            inLayerIndex_.clear();
            for (size_t i : still_) {
                inLayerIndex_.emplace(Key{frame[i].owner, frame[i].part}, inLayer_.size());
                inLayer_.copyFrom(frame, i);
            }
            stats_.rebuilt = true;
            ++rebuilds_;
        }
    }

    bool overLayer = layerHolds && !still_.empty();
    if (overLayer)
        stats_.fromLayer = still_.size();
    const std::vector<size_t>* drawn = &moving_;
    if (!overLayer) {
        all_.resize(frame.size());
        for (size_t i = 0; i < all_.size(); ++i)
            all_[i] = i;
        drawn = &all_;
    }
    // The target holds the last frame when this layer drew it and nobody drew since.
    bool holdsLast = pictureValid_ && pictureRenderer_ == r && pictureTarget_ == target &&
                     pictureWidth_ == width && pictureHeight_ == height &&
                     pictureClear_.r == clear.r && pictureClear_.g == clear.g &&
                     pictureClear_.b == clear.b && (!targetStamp || *targetStamp == pictureStamp_);
    if (holdsLast && findDamage(frame, *drawn, copies, width, height)) {
        stats_.partial = true;
        for (const SDL_Rect& rect : damage_.rects()) {
            stats_.pixels += (long long)rect.w * rect.h;
            drawClipped(r, frame, *drawn, overLayer, rect, clear, copies);
        }
        SDL_RenderSetClipRect(r, nullptr);
    } else {
        stats_.pixels = (long long)width * height;
        if (overLayer)
            SDL_RenderCopy(r, layer_, nullptr, nullptr);
        else
            clearTarget(r, clear);
        for (size_t i : *drawn)
            frame.issue(r, i, copies);
        stats_.issued = drawn->size();
    }
    if (targetStamp)
        ++*targetStamp;
    pictureValid_ = true;
    pictureRenderer_ = r;
    pictureTarget_ = target;
    pictureWidth_ = width;
    pictureHeight_ = height;
    pictureClear_ = clear;
    pictureStamp_ = targetStamp ? *targetStamp : 0;

    // This frame is the next one's reference.
    std::swap(last_, frame);
    frame.clear();
    std::swap(lastStillFor_, stillFor_);
    lastIndex_.clear();
    for (size_t i = 0; i < last_.size(); ++i)
        lastIndex_.emplace(Key{last_[i].owner, last_[i].part}, i);
}

bool StillLayer::findDamage(const DrawList& frame, const std::vector<size_t>& drawn,
                            ScaledCopies* copies, int width, int height) {
    damage_.clear();
    addDifferences(frame, nullptr, last_, lastIndex_);
    if (damage_.empty())
        return true; // the same picture: nothing to draw
    return settleDamage(frame, drawn, copies, width, height);
}

void StillLayer::addDifferences(const DrawList& now, const std::vector<size_t>* order,
                                const DrawList& before, const KeyIndex& beforeIndex) {
    matchedOld_.assign(before.size(), 0);
    size_t newest = 0; // the latest earlier place among the unchanged commands so far
    bool any = false;
    size_t n = order ? order->size() : now.size();
    for (size_t k = 0; k < n; ++k) {
        size_t i = order ? (*order)[k] : k;
        const DrawCommand& c = now[i];
        auto it = beforeIndex.find({c.owner, c.part});
        if (it != beforeIndex.end()) {
            size_t j = it->second;
            bool inOrder = !any || j > newest;
            matchedOld_[j] = 1;
            if (inOrder && now.same(i, before, j)) {
                newest = j;
                any = true;
                continue;
            }
            damage_.add(before[j].bounds);
        }
        damage_.add(c.bounds);
    }
    for (size_t j = 0; j < before.size(); ++j)
        if (!matchedOld_[j])
            damage_.add(before[j].bounds);
}

bool StillLayer::settleDamage(const DrawList& frame, const std::vector<size_t>& drawn,
                              ScaledCopies* copies, int width, int height) {
    if (damage_.rects().size() > kMaxBoxes) {
        SDL_Rect all = damage_.rects().front();
        for (const SDL_Rect& b : damage_.rects())
            all = rectUnion(all, b);
        damage_.clear();
        damage_.add(all);
    }
    SDL_Rect screen{0, 0, width, height};
    // Clipped to the target, then stretches that a clip would cut held whole.
    for (int round = 0;; ++round) {
        damage_.merge(kMaxRects);
        if (round == 8)
            return false; // still growing: draw it all
        bool grew = false;
        for (size_t i : drawn)
            if (cutByClip(frame[i], copies))
                grew |= damage_.growToHold(frame[i].bounds);
        if (!grew)
            break;
    }
    DamageRects clipped;
    for (const SDL_Rect& rect : damage_.rects()) {
        SDL_Rect in;
        if (SDL_IntersectRect(&rect, &screen, &in))
            clipped.add(in);
    }
    damage_ = clipped;
    return double(damage_.area()) <= kMaxDamagedShare * double(width) * double(height);
}

bool StillLayer::updateLayer(SDL_Renderer* r, const DrawList& frame, ScaledCopies* copies) {
    damage_.clear();
    addDifferences(frame, &still_, inLayer_, inLayerIndex_);
    if (!settleDamage(frame, still_, copies, width_, height_))
        return false;
    SDL_Texture* target = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, layer_) != 0) {
        SDL_SetRenderTarget(r, target);
        return false;
    }
    for (const SDL_Rect& rect : damage_.rects()) {
        stats_.layerPixels += (long long)rect.w * rect.h;
        SDL_RenderSetClipRect(r, &rect);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, clear_.r, clear_.g, clear_.b, 255);
        SDL_RenderFillRect(r, &rect);
        for (size_t i : still_)
            if (rectsOverlap(frame[i].bounds, rect))
                frame.issue(r, i, copies);
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderTarget(r, target);
    stats_.layerPartial = true;
    return true;
}

void StillLayer::drawClipped(SDL_Renderer* r, const DrawList& frame,
                             const std::vector<size_t>& order, bool overLayer, const SDL_Rect& clip,
                             SDL_Color clear, ScaledCopies* copies) {
    SDL_RenderSetClipRect(r, &clip);
    if (overLayer) {
        SDL_RenderCopy(r, layer_, &clip, &clip);
    } else {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, 255);
        SDL_RenderFillRect(r, &clip);
    }
    for (size_t i : order)
        if (rectsOverlap(frame[i].bounds, clip)) {
            frame.issue(r, i, copies);
            ++stats_.issued;
        }
}

} // namespace engine
