/*
 * Keeps stretched and turned pictures as textures, so that a sprite drawn the same way for several
 * frames is blended 1:1 instead of being resampled. A request first looks up its exact source,
 * size and pose; a new one is only noted, and a texture is built once the request has repeated.
 * The frame counter ties this together: requests stamp their entry with it, and endFrame drops
 * entries left unasked and then advances it, so it must run once per frame. The two maps own their
 * textures as raw pointers, so erasing an entry has to destroy its texture first.
 */
#include "engine/render/ScaledCopies.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// Another target forgets the clip rectangle of a texture target: it is put back after.
class TargetSwitch {
public:
    // Must be constructed before the caller changes the target, since it records whatever target
    // and clip are current at that moment.
    explicit TargetSwitch(SDL_Renderer* r) : r_(r), previous_(SDL_GetRenderTarget(r)) {
        clipped_ = SDL_RenderIsClipEnabled(r);
        SDL_RenderGetClipRect(r, &clip_);
    }
    // The target goes back first because the clip call acts on the current target. A null
    // rectangle turns clipping off, whereas passing the empty saved one would not express "no
    // clip".
    ~TargetSwitch() {
        SDL_SetRenderTarget(r_, previous_);
        SDL_RenderSetClipRect(r_, clipped_ ? &clip_ : nullptr);
    }
    TargetSwitch(const TargetSwitch&) = delete;
    TargetSwitch& operator=(const TargetSwitch&) = delete;

private:
    SDL_Renderer* r_;
    SDL_Texture* previous_;
    SDL_Rect clip_{};
    bool clipped_ = false;
};

// The box of the pixels with any alpha (empty when none has).
SDL_Rect alphaBox(const Uint32* px, int w, int h) {
    // The bounds start inside out, so the first pixel with alpha sets all four; x1 still at -1
    // means there was none.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const Uint32* row = px + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0)
        return {0, 0, 0, 0};
    // Both ends are inclusive: columns 2 to 5 give a width of 5 - 2 + 1 = 4.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}
} // namespace

ScaledCopies::~ScaledCopies() {
    reset();
}

// Forgets the noted requests as well as the textures, so each stretch or pose must qualify again.
// The frame counter and the total made carry on.
void ScaledCopies::reset() {
    for (auto& [key, e] : entries_)
        if (e.copy)
            SDL_DestroyTexture(e.copy);
    entries_.clear();
    for (auto& [key, e] : turns_)
        if (e.turned.texture)
            SDL_DestroyTexture(e.turned.texture);
    turns_.clear();
}

// Entries that are only noted, or whose turn could not be made, have no texture and are not
// counted.
size_t ScaledCopies::turned() const {
    size_t n = 0;
    for (auto& [key, e] : turns_)
        n += e.turned.texture != nullptr;
    return n;
}

size_t ScaledCopies::copies() const {
    size_t n = 0;
    for (auto& [key, e] : entries_)
        n += e.copy != nullptr;
    return n;
}

SDL_Texture* ScaledCopies::find(SDL_Renderer* r, SDL_Texture* texture, uint64_t textureId,
                                const SDL_Rect& src, int width, int height, SDL_Rect* visible) {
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
    // Read before lastAsked is overwritten. In frame 8 an entry last asked in frame 7 passes (7 +
    // 1 >= 8) and one from frame 6 does not; an earlier request within frame 8 passes too.
    bool askedBefore = e.lastAsked + 1 >= frame_;
    e.lastAsked = frame_;
    if (e.copy && e.owner == r) {
        if (visible)
            *visible = e.visible;
        return e.copy;
    }
    // A texture belongs to the renderer that created it, so a copy with another owner is not
    // handed out. It stays in its entry until reset or eviction.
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
    // The entry stays without a copy, so a later repeated request tries again.
    if (!copy)
        return nullptr;
    {
        TargetSwitch keep(r);
        if (SDL_SetRenderTarget(r, copy) != 0) {
            SDL_DestroyTexture(copy);
            return nullptr;
        }
        // A plain stretch: no blending, no modulation (the draw applies those).
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        // These settings remain on the source texture, so whoever draws it directly afterwards
        // must set its own blend mode and modulation.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_Rect whole{0, 0, width, height};
        SDL_RenderCopy(r, texture, &src, &whole);
        std::vector<Uint32> px(size_t(width) * size_t(height));
        // The whole copy counts as visible unless the pixels can be read back, so a failed read
        // never trims anything that shows.
        e.visible = whole;
        if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), width * 4) == 0)
            e.visible = alphaBox(px.data(), width, height);
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    e.copy = copy;
    e.owner = r;
    ++made_;
    if (visible)
        *visible = e.visible;
    return copy;
}

// Leaves lastAsked alone, so checking does not prolong a copy's life or count towards making one.
bool ScaledCopies::has(uint64_t textureId, const SDL_Rect& src, int width, int height) const {
    auto it = entries_.find({textureId, src.x, src.y, src.w, src.h, width, height});
    return it != entries_.end() && it->second.copy;
}

const ScaledCopies::Turned* ScaledCopies::findTurned(SDL_Renderer* r, SDL_Texture* picture,
                                                     const SDL_Rect& src, uint64_t textureId,
                                                     const SDL_Rect& keySrc, int width, int height,
                                                     double angle, SDL_FPoint centre, int flip) {
    if (!picture || textureId == 0 || width <= 0 || height <= 0)
        return nullptr;
    // The key uses keySrc, the part of the original texture, because src refers to picture, which
    // may be a kept stretch with other coordinates. Angle and centre are compared exactly, so the
    // slightest turn is a new pose.
    TurnKey key{{textureId, keySrc.x, keySrc.y, keySrc.w, keySrc.h, width, height},
                angle,
                centre.x,
                centre.y,
                flip};
    auto it = turns_.find(key);
    if (it == turns_.end()) {
        turns_.emplace(key, TurnEntry{{}, r, frame_, 1, false}); // asked once: noted
        return nullptr;
    }
    TurnEntry& e = it->second;
    // Counts consecutive frames: requests in frames 5, 6 and 7 give 1, 2 and 3, and the third
    // builds the copy. With 5, 6 and 8 the count falls back to 1. A second request in the same
    // frame changes nothing.
    if (e.lastAsked + 1 == frame_)
        ++e.frames;
    else if (e.lastAsked != frame_)
        e.frames = 1;
    e.lastAsked = frame_;
    // The returned pointer survives later insertions, because unordered_map does not move its
    // elements, but not the erasure of this entry by endFrame or reset.
    if (e.turned.texture && e.owner == r)
        return &e.turned;
    if (e.tried || e.frames < kTurnFrames)
        return nullptr;
    // Set before the attempt so that a failure is remembered: the pose then gets null without
    // repeating the costly turn, until its entry is dropped.
    e.tried = true;
    e.owner = r;
    if (!makeTurned(r, picture, src, width, height, angle, centre, flip, e.turned))
        return nullptr;
    ++made_;
    return &e.turned;
}

bool ScaledCopies::makeTurned(SDL_Renderer* r, SDL_Texture* picture, const SDL_Rect& src, int width,
                              int height, double angle, SDL_FPoint centre, int flip, Turned& out) {
    // Drawn at a scale, the renderer would stretch the turned picture again.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    Uint32 format = 0;
    if (sx != 1 || sy != 1 || SDL_QueryTexture(picture, &format, nullptr, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    // The turned rectangle lies within the circle about the centre through its farthest corner;
    // the copy goes where that circle fits with a margin.
    double fx = std::max(std::fabs(centre.x), std::fabs(width - centre.x));
    double fy = std::max(std::fabs(centre.y), std::fabs(height - centre.y));
    // For a 30 x 40 picture turned about (15, 20), the farthest corner is 25 away, so reach is 27,
    // px is 42 and py is 47. The scratch is 114 x 134 with the centre at (57, 67), leaving room
    // for the circle on each side.
    int reach = static_cast<int>(std::ceil(std::hypot(fx, fy))) + 2;
    int px = reach + static_cast<int>(std::ceil(std::fabs(centre.x)));
    int py = reach + static_cast<int>(std::ceil(std::fabs(centre.y)));
    int sw = 2 * px + width, sh = 2 * py + height;
    if (sw > 4096 || sh > 4096)
        return false;
    SDL_Texture* scratch =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, sw, sh);
    if (!scratch)
        return false;
    std::vector<Uint32> px32(size_t(sw) * size_t(sh));
    bool drawn = false;
    {
        // The inner scope restores the previous target before the scratch texture is destroyed
        // below. The draw colour and blend mode set here are not among the things put back.
        TargetSwitch keep(r);
        if (SDL_SetRenderTarget(r, scratch) == 0) {
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
            SDL_RenderClear(r);
            // Without blending SDL writes the turned picture's own pixels (colour and alpha)
            // where it covers; the draw adds modulation and blending as the plain path does.
            SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(picture, 255, 255, 255);
            SDL_SetTextureAlphaMod(picture, 255);
            SDL_FRect at{float(px), float(py), float(width), float(height)};
            drawn = SDL_RenderCopyExF(r, picture, &src, &at, angle, &centre,
                                      static_cast<SDL_RendererFlip>(flip)) == 0 &&
                    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px32.data(),
                                         sw * 4) == 0;
        }
    }
    SDL_DestroyTexture(scratch);
    if (!drawn)
        return false;
    // Cut to the pixels that blend (alpha above zero): the rest leaves the target as it is.
    SDL_Rect box = alphaBox(px32.data(), sw, sh);
    if (box.w == 0)
        return false; // nothing shows: the plain path draws nothing either
    int x0 = box.x, y0 = box.y, w = box.w, h = box.h;
    SDL_Texture* kept =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!kept)
        return false;
    // Starts at the box's first pixel but steps by full scratch rows. With sw = 114 and a box at
    // (10, 4), the start is pixel 4 * 114 + 10 = 466 and the pitch 456 bytes.
    SDL_UpdateTexture(kept, nullptr, px32.data() + size_t(y0) * size_t(sw) + size_t(x0), sw * 4);
    SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_BLEND);
    // The offset is relative to the unturned rectangle's corner, which was drawn at (px, py): a
    // box starting at x0 = 37 with px = 42 gives dx = -5.
    out = {kept, x0 - px, y0 - py, w, h};
    return true;
}

// The modulation is stored on the shared texture, so it is set for each draw; two sprites using
// the same pose may differ in colour.
void ScaledCopies::drawTurned(SDL_Renderer* r, const Turned& t, int x, int y, SDL_Color color) {
    SDL_SetTextureColorMod(t.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t.texture, color.a);
    SDL_Rect at{x + t.dx, y + t.dy, t.w, t.h};
    SDL_RenderCopy(r, t.texture, nullptr, &at);
}

void ScaledCopies::endFrame(int keepFrames) {
    for (auto it = turns_.begin(); it != turns_.end();) {
        // With keepFrames 120, an entry last asked in frame 10 survives the end of frame 130 and
        // goes at the end of frame 131. lastAsked never exceeds frame_, so the unsigned difference
        // cannot wrap.
        if (frame_ - it->second.lastAsked > uint64_t(keepFrames)) {
            if (it->second.turned.texture)
                SDL_DestroyTexture(it->second.turned.texture);
            it = turns_.erase(it);
        } else {
            ++it;
        }
    }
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
