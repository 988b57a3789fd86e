/*
 * Turns world-space quads and triangles into screen-space drawing, sent to SDL at once or recorded
 * when a DrawList is set. A quad is first tried as a single texture copy; a sheared or untextured
 * one goes on as two triangles. Recorded commands carry the current owner and a running part
 * number, so setOwner has to come before the drawing it names. The scratch arrays for triangles
 * are members and are overwritten by each call.
 */
#include "engine/render/DrawContext.h"

#include "engine/render/DrawList.h"
#include "engine/render/UprightQuads.h"

#include <SDL.h>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Clamping comes first, so the rounded value fits a byte and cannot wrap: 0.5 gives 127.5, stored
// as 128, and 1.7 gives 255.
uint8_t channel(float v) {
    return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
}
} // namespace

uint32_t packColor(Color c) {
    SDL_Color s{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    uint32_t packed;
    static_assert(sizeof packed == sizeof s);
    // Copying the bytes keeps r, g, b, a in memory order on any byte order, which the cast back to
    // SDL_Color in the geometry calls relies on.
    std::memcpy(&packed, &s, sizeof packed);
    return packed;
}

void DrawContext::drawTriangles(const Texture& texture, const std::vector<WorldVertex>& vertices,
                                const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty())
        return;
    xy_.resize(vertices.size() * 2);
    uv_.resize(vertices.size() * 2);
    colors_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vec2 s = view_.toScreen(vertices[i].position);
        xy_[2 * i] = s.x;
        xy_[2 * i + 1] = s.y;
        uv_[2 * i] = vertices[i].uv.x;
        uv_[2 * i + 1] = vertices[i].uv.y;
        colors_[i] = static_cast<int>(packColor(vertices[i].color));
    }
    indices_.assign(indices.begin(), indices.end());
    separateUprightQuads(xy_, uv_, colors_, indices_);
    // Read after separateUprightQuads has had the arrays, so the count matches what they hold now,
    // not the caller's vertex list.
    const size_t count = colors_.size();
    if (list_) {
        DrawCommand c;
        c.texture = texture.texture;
        c.textureId = texture.id;
        c.owner = owner_;
        // Counts up even if the list then drops the command as off the target, so the owner's
        // later commands keep their numbers.
        c.part = part_++;
        list_->addGeometry(c, xy_.data(), uv_.data(), colors_.data(), count, indices_.data(),
                           indices_.size(), view_.width, view_.height);
        return;
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    if (texture.texture) {
        SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture.texture, 255);
    }
    SDL_RenderGeometryRaw(sdl_, texture.texture, xy_.data(), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(colors_.data()), sizeof(int),
                          uv_.data(), 2 * sizeof(float), static_cast<int>(count), indices_.data(),
                          static_cast<int>(indices_.size()), sizeof(int));
}

// A textured rectangle (any rotation, mirrored or not) as one copy: the renderer filters it
// (the software renderer's triangles sample without filtering). False when the quad is not a
// rectangle on screen.
bool DrawContext::drawRectangle(const Texture& texture, const Vec2 s[4], Vec2 uv0, Vec2 uv1,
                                Color color) {
    Vec2 e1 = s[1] - s[0]; // the picture's x axis on screen
    Vec2 e2 = s[3] - s[0]; // its up axis
    float w = e1.magnitude(), h = e2.magnitude();
    // True means dealt with; false would send the quad on to the triangles.
    if (w < 1e-4f || h < 1e-4f)
        return true; // nothing to see
    // The dot product is w * h times the cosine of the corner, so the limit is relative: about
    // 0.06 degrees off square at any size.
    if (std::abs(e1.dot(e2)) > 1e-3f * w * h)
        return false;                 // sheared
    // Screen y runs down, so an unmirrored quad has e1 = (10, 0), e2 = (0, -10) and a cross
    // product of -100.
    bool mirrored = e1.cross(e2) > 0; // up points down the screen
    SDL_Rect src{static_cast<int>(std::lround(std::min(uv0.x, uv1.x) * texture.width)),
                 static_cast<int>(std::lround(std::min(uv0.y, uv1.y) * texture.height)), 0, 0};
    // Both edges are rounded, not the width, so pictures meeting at one uv share that pixel edge.
    // Width 64 with u 0.25 to 0.5 gives x 16, w 16.
    src.w = static_cast<int>(std::lround(std::max(uv0.x, uv1.x) * texture.width)) - src.x;
    src.h = static_cast<int>(std::lround(std::max(uv0.y, uv1.y) * texture.height)) - src.y;
    if (src.w <= 0 || src.h <= 0)
        return true;
    int flip = SDL_FLIP_NONE;
    if (uv1.x < uv0.x)
        flip |= SDL_FLIP_HORIZONTAL;
    // Two reversals cancel out. A quad mirrored left to right has its x axis at 180 degrees, and
    // that turn plus a vertical flip gives the mirror image.
    if ((uv1.y < uv0.y) != mirrored)
        flip |= SDL_FLIP_VERTICAL;
    Vec2 c = (s[0] + s[2]) * 0.5f;
    // The rectangle before turning, about the quad's centre, which is also the point SDL turns it
    // about.
    SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
    double angle = std::atan2(e1.y, e1.x) * kRad2Deg;
    SDL_Color k{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    if (list_) {
        DrawCommand command;
        command.kind = flip == SDL_FLIP_NONE && std::abs(angle) < 1e-3
                           ? DrawCommand::Kind::Copy
                           : DrawCommand::Kind::CopyRotated;
        command.texture = texture.texture;
        command.textureId = texture.id;
        command.color = k;
        command.src = src;
        command.dst = dst;
        command.angle = angle;
        command.flip = flip;
        command.owner = owner_;
        command.part = part_++;
        list_->addCopy(command, view_.width, view_.height);
        return true;
    }
    SDL_SetTextureColorMod(texture.texture, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(texture.texture, k.a);
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    if (flip == SDL_FLIP_NONE && std::abs(angle) < 1e-3)
        SDL_RenderCopyF(sdl_, texture.texture, &src, &dst);
    else
        SDL_RenderCopyExF(sdl_, texture.texture, &src, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    return true;
}

void DrawContext::drawQuad(const Texture& texture, const Vec2 corners[4], Vec2 uv0, Vec2 uv1,
                           Color color) {
    if (color.a <= 0)
        return;
    Vec2 s[4];
    for (int i = 0; i < 4; ++i)
        s[i] = view_.toScreen(corners[i]);
    if (texture.texture && drawRectangle(texture, s, uv0, uv1, color))
        return;
    // World corners, not the screen ones in s, because drawTriangles applies the view itself.
    std::vector<WorldVertex> v(4);
    const Vec2 uvs[4] = {{uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}, {uv0.x, uv0.y}};
    for (int i = 0; i < 4; ++i)
        v[i] = {corners[i], color, uvs[i]};
    static const std::vector<int> kQuad = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, v, kQuad);
}

} // namespace engine
