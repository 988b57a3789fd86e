#include "engine/render/ScaledCopies.h"

namespace engine {

ScaledCopies::~ScaledCopies() {
    reset();
}

void ScaledCopies::reset() {
    for (auto& [key, e] : entries_)
        if (e.copy)
            SDL_DestroyTexture(e.copy);
    entries_.clear();
}

size_t ScaledCopies::copies() const {
    size_t n = 0;
    for (auto& [key, e] : entries_)
        n += e.copy != nullptr;
    return n;
}

SDL_Texture* ScaledCopies::find(SDL_Renderer* r, SDL_Texture* texture, uint64_t textureId,
                                const SDL_Rect& src, int width, int height) {
    if (!texture || textureId == 0 || width <= 0 || height <= 0 ||
        (src.w == width && src.h == height))
        return nullptr;
    Key key{textureId, src.x, src.y, src.w, src.h, width, height};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(key, Entry{nullptr, r, frame_}); // asked once: noted
        return nullptr;
    }
    Entry& e = it->second;
    bool askedBefore = e.lastAsked + 1 >= frame_;
    e.lastAsked = frame_;
    if (e.copy && e.owner == r)
        return e.copy;
    if (e.copy || !askedBefore)
        return nullptr;
    // Only what the stretch of the software renderer's fast path can copy exactly: the same
    // 32-bit format on both sides, linear filtering.
    Uint32 format = 0;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || SDL_GetTextureScaleMode(texture, &mode) != 0 ||
        mode != SDL_ScaleModeLinear)
        return nullptr;
    SDL_Texture* copy =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy)
        return nullptr;
    // Another target forgets the clip rectangle of a texture target: it is put back after.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_Rect clip{};
    bool clipped = SDL_RenderIsClipEnabled(r);
    SDL_RenderGetClipRect(r, &clip);
    if (SDL_SetRenderTarget(r, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // A plain stretch: no blending, no modulation (the draw applies those).
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Rect whole{0, 0, width, height};
    SDL_RenderCopy(r, texture, &src, &whole);
    SDL_SetRenderTarget(r, previous);
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    e.copy = copy;
    e.owner = r;
    ++made_;
    return copy;
}

bool ScaledCopies::has(uint64_t textureId, const SDL_Rect& src, int width, int height) const {
    auto it = entries_.find({textureId, src.x, src.y, src.w, src.h, width, height});
    return it != entries_.end() && it->second.copy;
}

void ScaledCopies::endFrame(int keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastAsked > uint64_t(keepFrames)) {
            if (it->second.copy)
                SDL_DestroyTexture(it->second.copy);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

} // namespace engine
