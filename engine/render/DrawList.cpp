/*
 * Holds a frame's draw commands in order, with the vertices and indices of all geometry in shared
 * arrays that the commands address by offset. Adding a command works out its screen box and drops
 * it when the box misses the target. Two lists can be compared and merged command by command, and
 * issue replays one command through SDL, using ready-made pictures from ScaledCopies where it gets
 * them. The arrays only grow until clear empties them together with the commands, which keeps the
 * offsets valid.
 */
#include "engine/render/DrawList.h"

#include "engine/render/ScaledCopies.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr float kMargin = 2; // filtering reaches a pixel past the edge; a second for rounding

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
// Exact comparison: a copy that moved by a fraction of a pixel counts as changed.
bool sameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
template <class T>
bool sameSpan(const std::vector<T>& a, size_t ai, const std::vector<T>& b, size_t bi, size_t n) {
    // Compares bits, so 0.0 and -0.0 differ. Offsets and n are in elements, not vertices, and an
    // empty span never reaches memcmp, where data() might be null.
    return n == 0 || std::memcmp(a.data() + ai, b.data() + bi, n * sizeof(T)) == 0;
}
} // namespace

void DrawList::clear() {
    commands_.clear();
    xy_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
}

// Sets c.bounds to the box in whole pixels, widened by the margin, and tells whether it touches
// the target. With x from 10.5 to 20.2 on a target 100 wide, l is 8 and r is 23, so the box is 15
// wide.
bool DrawList::clip(DrawCommand& c, float x0, float y0, float x1, float y1, int w, int h) {
    if (!(x0 <= x1 && y0 <= y1)) // NaN or empty
        return false;
    // The limits keep a recorded box within one pixel of the target on each side, however far the
    // shape itself reaches.
    int l = static_cast<int>(std::floor(std::max(x0 - kMargin, -1.0f)));
    int t = static_cast<int>(std::floor(std::max(y0 - kMargin, -1.0f)));
    int r = static_cast<int>(std::ceil(std::min(x1 + kMargin, float(w) + 1)));
    int b = static_cast<int>(std::ceil(std::min(y1 + kMargin, float(h) + 1)));
    // The margin counts here too: a shape ending at x = -1 gives r = 1 and is kept, one ending at
    // -2 gives r = 0 and is dropped.
    if (r <= 0 || b <= 0 || l >= w || t >= h || r <= l || b <= t)
        return false; // off the target: nothing to draw
    c.bounds = {l, t, r - l, b - t};
    return true;
}

void DrawList::addCopy(DrawCommand c, int w, int h) {
    const SDL_FRect& d = c.dst;
    float x0 = d.x, y0 = d.y, x1 = d.x + d.w, y1 = d.y + d.h;
    if (c.kind == DrawCommand::Kind::CopyRotated) {
        // The rotated rectangle's box, about its centre.
        double a = c.angle * M_PI / 180.0;
        float cx = d.x + d.w / 2, cy = d.y + d.h / 2;
        // Half the box's width and height: the half sides projected on each screen axis. A 40 by
        // 20 picture turned 90 degrees gives ex = 10 and ey = 20.
        float ex = float(std::abs(std::cos(a)) * d.w / 2 + std::abs(std::sin(a)) * d.h / 2);
        float ey = float(std::abs(std::sin(a)) * d.w / 2 + std::abs(std::cos(a)) * d.h / 2);
        x0 = cx - ex - 1, x1 = cx + ex + 1, y0 = cy - ey - 1, y1 = cy + ey + 1;
    }
    if (!clip(c, x0, y0, x1, y1, w, h))
        return;
    commands_.push_back(c);
}

void DrawList::addGeometry(DrawCommand c, const float* xy, const float* uv, const int* colors,
                           size_t vertices, const int* indices, size_t count, int w, int h) {
    // Starts inside out so the first vertex sets every side. With no vertices it stays so, and
    // clip refuses it.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (size_t i = 0; i < vertices; ++i) {
        x0 = std::min(x0, xy[2 * i]);
        x1 = std::max(x1, xy[2 * i]);
        y0 = std::min(y0, xy[2 * i + 1]);
        y1 = std::max(y1, xy[2 * i + 1]);
    }
    if (!clip(c, x0, y0, x1, y1, w, h))
        return;
    c.kind = DrawCommand::Kind::Geometry;
    // Taken before the inserts, so they point at the data about to be appended. firstVertex counts
    // vertices, hence the factor 2 for xy_ and uv_. The indices stay relative to the command's own
    // first vertex and need no change when the command moves to another place or list.
    c.firstVertex = static_cast<uint32_t>(colors_.size());
    c.vertexCount = static_cast<uint32_t>(vertices);
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    c.indexCount = static_cast<uint32_t>(count);
    xy_.insert(xy_.end(), xy, xy + 2 * vertices);
    uv_.insert(uv_.end(), uv, uv + 2 * vertices);
    colors_.insert(colors_.end(), colors, colors + vertices);
    indices_.insert(indices_.end(), indices, indices + count);
    commands_.push_back(c);
}

// Owner, part and bounds are not compared, only what reaches the renderer. Testing keepable on a
// is enough, since b has the same texture and id by then; a texture with id 0 never matches, not
// even itself.
bool DrawList::same(size_t ai, const DrawList& other, size_t bi) const {
    const DrawCommand& a = commands_[ai];
    const DrawCommand& b = other.commands_[bi];
    if (a.kind != b.kind || a.texture != b.texture || a.textureId != b.textureId || !a.keepable() ||
        std::memcmp(&a.color, &b.color, sizeof a.color) != 0)
        return false;
    if (a.kind != DrawCommand::Kind::Geometry)
        return sameRect(a.src, b.src) && sameRect(a.dst, b.dst) && a.angle == b.angle &&
               a.flip == b.flip;
    // The counts are compared first, so the spans have equal lengths; their offsets may differ
    // between the lists.
    return a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
           sameSpan(xy_, 2 * a.firstVertex, other.xy_, 2 * b.firstVertex, 2 * a.vertexCount) &&
           sameSpan(uv_, 2 * a.firstVertex, other.uv_, 2 * b.firstVertex, 2 * a.vertexCount) &&
           sameSpan(colors_, a.firstVertex, other.colors_, b.firstVertex, a.vertexCount) &&
           sameSpan(indices_, a.firstIndex, other.indices_, b.firstIndex, a.indexCount);
}

// For geometry `from` must be another list, as a vector cannot insert a range of itself. The
// bounds come along without new clipping, so both lists should be for a target of the same size.
void DrawList::copyFrom(const DrawList& from, size_t i) {
    DrawCommand c = from.commands_[i];
    if (c.kind == DrawCommand::Kind::Geometry) {
        size_t v = c.firstVertex, n = c.vertexCount, f = c.firstIndex, k = c.indexCount;
        c.firstVertex = static_cast<uint32_t>(colors_.size());
        c.firstIndex = static_cast<uint32_t>(indices_.size());
        xy_.insert(xy_.end(), from.xy_.begin() + 2 * v, from.xy_.begin() + 2 * (v + n));
        uv_.insert(uv_.end(), from.uv_.begin() + 2 * v, from.uv_.begin() + 2 * (v + n));
        colors_.insert(colors_.end(), from.colors_.begin() + v, from.colors_.begin() + v + n);
        indices_.insert(indices_.end(), from.indices_.begin() + f, from.indices_.begin() + f + k);
    }
    commands_.push_back(c);
}

void DrawList::issue(SDL_Renderer* r, size_t i, ScaledCopies* copies) const {
    const DrawCommand& c = commands_[i];
    if (c.kind == DrawCommand::Kind::Geometry) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        // Modulation stays on a texture between draws, so a tint left by an earlier copy is reset;
        // geometry has its colours in the vertices.
        if (c.texture) {
            SDL_SetTextureColorMod(c.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.texture, 255);
        }
        SDL_RenderGeometryRaw(r, c.texture, xy_.data() + 2 * c.firstVertex, 2 * sizeof(float),
                              reinterpret_cast<const SDL_Color*>(colors_.data() + c.firstVertex),
                              sizeof(int), uv_.data() + 2 * c.firstVertex, 2 * sizeof(float),
                              static_cast<int>(c.vertexCount), indices_.data() + c.firstIndex,
                              static_cast<int>(c.indexCount), sizeof(int));
        return;
    }
    SDL_Texture* texture = c.texture;
    SDL_Rect src = c.src;
    SDL_FRect dst = c.dst;
    // The renderer draws at the whole pixels of the size, so a copy that size is the stretch.
    int w = static_cast<int>(c.dst.w), h = static_cast<int>(c.dst.h);
    SDL_Rect visible{0, 0, w, h};
    if (copies)
        if (SDL_Texture* copy = copies->find(r, c.texture, c.textureId, c.src, w, h, &visible)) {
            // From here the picture is drawn one to one: a dst 10.6 wide has w = 10, and both src
            // and dst become 10 wide.
            texture = copy;
            src = {0, 0, w, h};
            dst.w = float(w);
            dst.h = float(h);
        }
    if (c.kind == DrawCommand::Kind::Copy) {
        // A different texture means a kept copy was found; otherwise src and dst are still the
        // command's own and SDL does the stretching.
        if (texture != c.texture) {
            // Only the kept copy's visible part, at the whole pixels SDL would put it.
            if (visible.w <= 0 || visible.h <= 0)
                return;
            src = visible;
            // The visible part is offset from the truncated corner: dst.x = 5.7 with visible.x = 2
            // draws at 7.
            dst = {float(static_cast<int>(c.dst.x) + visible.x),
                   float(static_cast<int>(c.dst.y) + visible.y), float(visible.w),
                   float(visible.h)};
        }
        SDL_SetTextureColorMod(texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(texture, c.color.a);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(r, texture, &src, &dst);
    } else {
        // Turned about the centre of the size asked, as without the copy. A sprite moving
        // without turning gets an angle and a size whose last bits change from frame to frame
        // (they come from its corners on screen): both are rounded (to 1/4096 of a degree, 1/256
        // of a pixel) so its turned picture stays the same and can be kept.
        SDL_FPoint centre{std::round(c.dst.w * 128.0f) / 256.0f,
                          std::round(c.dst.h * 128.0f) / 256.0f};
        // For example 30.0001 * 4096 = 122880.41 rounds to 122880, which is 30 again. The fallback
        // below uses the same rounded angle and centre, so both ways turn the picture alike.
        double angle = std::round(c.angle * 4096.0) / 4096.0;
        // Gets the picture to turn, perhaps already scaled, along with the id and source rectangle
        // of the original. On null the turn is left to SDL below.
        if (copies)
            if (const ScaledCopies::Turned* t = copies->findTurned(
                    r, texture, src, c.textureId, c.src, w, h, angle, centre, c.flip)) {
                // SDL places a rotated copy at its rectangle's whole pixels (truncated).
                ScaledCopies::drawTurned(r, *t, static_cast<int>(c.dst.x),
                                         static_cast<int>(c.dst.y), c.color);
                return;
            }
        SDL_SetTextureColorMod(texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(texture, c.color.a);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyExF(r, texture, &src, &dst, angle, &centre,
                          static_cast<SDL_RendererFlip>(c.flip));
    }
}

} // namespace engine
