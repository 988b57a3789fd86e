/*
 * Places a named sprite in the world and hands it to the draw context as one textured quad. The
 * size and bounds queries look the sprite up through the world's library, while draw() uses the
 * library of its context. Both lay the rectangle out around the pivot in local units and then
 * apply the transform. draw() also works out how densely the sprite covers the screen, which
 * decides the resolution of the texture it asks for.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

const SpriteAsset* SpriteRenderer::asset() const {
    if (spritePath_.empty())
        return nullptr;
    SpriteLibrary* library = spriteLibraryOf(world());
    return library ? library->find(spritePath_) : nullptr;
}

Vec2 SpriteRenderer::spriteSize() const {
    if (const SpriteAsset* a = asset())
        return a->worldSize();
    if (spritePath_.empty())
        return {};
    // Worlds without a sprite library (some tests): read the file's header.
    if (auto file = world().resources().resolve(spritePath_, {".svg", ".png"}))
        if (auto described = SpriteLibrary::describeFile(*file))
            return described->worldSize();
    return {};
}

Vec2 SpriteRenderer::drawnSize() const {
    // Both components must be positive to count: (2, 0) gives the sprite's own size.
    return (size.x > 0 && size.y > 0) ? size : spriteSize();
}

Vec2 SpriteRenderer::localMin() const {
    Vec2 s = drawnSize();
    // With pivot (0.25, 0.5) and size (4, 2) the rectangle runs from (-1, -1) to (3, 1).
    return {-pivot.x * s.x, -pivot.y * s.y};
}

Vec2 SpriteRenderer::localMax() const {
    Vec2 s = drawnSize();
    return {(1 - pivot.x) * s.x, (1 - pivot.y) * s.y};
}

Bounds2 SpriteRenderer::bounds() const {
    Vec2 lo = localMin(), hi = localMax();
    const Transform& t = transform();
    // All four corners are needed because the transform may rotate: a 2 by 1 sprite turned by 90
    // degrees has a box 1 wide and 2 high. With a zero size they coincide at the transformed
    // origin.
    Vec2 c[4] = {t.transformPoint(lo), t.transformPoint({hi.x, lo.y}), t.transformPoint(hi),
                 t.transformPoint({lo.x, hi.y})};
    Bounds2 b{c[0], c[0]};
    for (Vec2 p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

void SpriteRenderer::draw(DrawContext& ctx) {
    if (color.a <= 0 || spritePath_.empty())
        return;
    const SpriteAsset* a = ctx.sprites().find(spritePath_);
    if (!a || a->pixelWidth <= 0 || a->pixelHeight <= 0)
        return;
    Vec2 s = (size.x > 0 && size.y > 0) ? size : a->worldSize();
    Affine2 m = localToWorld(transform());
    // Screen pixels per sprite pixel, along the larger axis.
    float ppu = ctx.view().pixelsPerUnit();
    // A sprite 200 pixels wide drawn 2 units wide at 50 screen pixels per unit gives 2 / 200 * 50
    // = 0.5. Taking the larger of the two axes keeps a stretched sprite sharp along its denser
    // one.
    float sx = m.axisX.magnitude() * s.x / a->pixelWidth * ppu;
    float sy = m.axisY.magnitude() * s.y / a->pixelHeight * ppu;
    float scale = std::max(sx, sy);
    if (scale <= 0)
        return;
    Texture tex = ctx.textures().sprite(*a, scale);
    if (!tex)
        return;
    float x0 = -pivot.x * s.x, x1 = (1 - pivot.x) * s.x;
    float y0 = -pivot.y * s.y, y1 = (1 - pivot.y) * s.y;
    // Swapping and negating mirrors the rectangle about the pivot and keeps x0 below x1: -1..3
    // becomes -3..1. The swapped texture coordinates further down then mirror the picture inside
    // it.
    if (flipX)
        std::swap(x0, x1), x0 = -x0, x1 = -x1;
    if (flipY)
        std::swap(y0, y1), y0 = -y0, y1 = -y1;
    // Mirroring keeps the picture's corners with their own texture corners.
    Vec2 uv0{0, 0}, uv1{1, 1};
    if (flipX)
        std::swap(uv0.x, uv1.x);
    if (flipY)
        std::swap(uv0.y, uv1.y);
    Vec2 corners[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1})};
    ctx.drawQuad(tex, corners, uv0, uv1, color);
}

void SpriteRenderer::registerType(Registry& registry) {
    registry.add<SpriteRenderer>("SpriteRenderer")
        .base<Renderer>()
        .property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::setSprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("pivot", &SpriteRenderer::pivot)
        .field("size", &SpriteRenderer::size);
}

} // namespace engine
