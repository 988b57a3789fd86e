#include "engine/render/DotRingRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/View.h"

namespace engine {

namespace {

constexpr float kInside = 0.01f; // px

// A picture's own size in world units; zero when missing. Worlds without a sprite library (some
// tests) read the file's header.
Vec2 pictureSize(World& world, const std::string& path) {
    if (path.empty())
        return {};
    if (SpriteLibrary* library = spriteLibraryOf(world))
        if (const SpriteAsset* a = library->find(path))
            return a->worldSize();
    if (auto file = world.resources().resolve(path, {".svg", ".png"}))
        if (auto described = SpriteLibrary::describeFile(*file))
            return described->worldSize();
    return {};
}

// An SVG dot rasterised at exactly w x h px, kept in the library as a picture of its own: drawn
// 1:1, no stretch of a larger rasterisation blurs or shifts a dot a few pixels wide. Null when
// the file cannot be read (the caller then draws the SVG as any sprite).
const SpriteAsset* exactPicture(SpriteLibrary& library, const SpriteAsset& svg, int w, int h) {
    std::string name = svg.name + "@" + std::to_string(w) + "x" + std::to_string(h);
    if (const SpriteAsset* made = library.registered(name))
        return made;
    SDL_RWops* rw = SDL_RWFromFile(svg.file.string().c_str(), "rb");
    if (!rw)
        return nullptr;
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!loaded)
        return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return nullptr;
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.bytes() + size_t(y) * image.pitch(),
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                    size_t(image.pitch()));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return &library.add(std::move(name), std::move(image));
}

} // namespace

size_t DotRingRenderer::kindCount() const {
    return std::lcm(std::max<size_t>(sprites.size(), 1), std::max<size_t>(sizes.size(), 1));
}

Vec2 DotRingRenderer::localCentre(int i) const {
    float a = (startAngle + 360.0f * static_cast<float>(i) / static_cast<float>(count)) * kDeg2Rad;
    return {radius * std::cos(a), radius * std::sin(a)};
}

Vec2 DotRingRenderer::dotCentre(int i) const {
    return localToWorld(transform()).apply(localCentre(i));
}

Vec2 DotRingRenderer::dotSize(int i) const {
    if (sprites.empty())
        return {};
    size_t k = static_cast<size_t>(i) % sprites.size();
    Vec2 own = pictureSize(world(), sprites[k]);
    if (own.x <= 0 || own.y <= 0)
        return {};
    Vec2 s = own;
    if (!sizes.empty()) {
        float d = sizes[static_cast<size_t>(i) % sizes.size()];
        if (d > 0)
            s = own.x >= own.y ? Vec2{d, d * own.y / own.x} : Vec2{d * own.x / own.y, d};
    }
    Affine2 m = localToWorld(transform());
    return {s.x * m.axisX.magnitude(), s.y * m.axisY.magnitude()};
}

Bounds2 DotRingRenderer::bounds() const {
    Vec2 p = localToWorld(transform()).origin;
    Bounds2 b{p, p};
    std::vector<Vec2> halves(kindCount());
    for (size_t k = 0; k < halves.size(); ++k)
        halves[k] = dotSize(static_cast<int>(k)) * 0.5f;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        Vec2 half = halves[static_cast<size_t>(i) % halves.size()];
        if (half.x <= 0 || half.y <= 0)
            continue;
        Vec2 c = dotCentre(i);
        if (!any)
            b = {c, c};
        b.min = {std::min(b.min.x, c.x - half.x), std::min(b.min.y, c.y - half.y)};
        b.max = {std::max(b.max.x, c.x + half.x), std::max(b.max.y, c.y + half.y)};
        any = true;
    }
    return b;
}

void DotRingRenderer::draw(DrawContext& ctx) {
    if (color.a <= 0 || sprites.empty() || count <= 0)
        return;
    Affine2 m = localToWorld(transform());
    float ppu = ctx.view().pixelsPerUnit();
    // One texture per picture and size, of the dot's whole-pixel size on screen (the same for
    // every dot using it).
    struct Kind {
        Texture texture;
        float w = 0, h = 0; // px
    };
    std::vector<Kind> kinds(kindCount());
    for (size_t k = 0; k < kinds.size(); ++k) {
        const SpriteAsset* a = ctx.sprites().find(sprites[k % sprites.size()]);
        if (!a || a->pixelWidth <= 0 || a->pixelHeight <= 0)
            continue;
        Vec2 s = dotSize(static_cast<int>(k));
        float w = std::max(1.0f, std::round(s.x * ppu)), h = std::max(1.0f, std::round(s.y * ppu));
        const SpriteAsset* exact =
            a->kind == SpriteKind::Svg ? exactPicture(ctx.sprites(), *a, int(w), int(h)) : nullptr;
        Texture t =
            exact ? ctx.textures().sprite(*exact, 1)
                  : ctx.textures().sprite(*a, std::max(w / a->pixelWidth, h / a->pixelHeight));
        kinds[k] = {t, w, h};
    }
    const View& view = ctx.view();
    for (int i = 0; i < count; ++i) {
        const Kind& k = kinds[static_cast<size_t>(i) % kinds.size()];
        if (!k.texture)
            continue;
        // On screen a copy lands on whole pixels (its corner and size truncated toward zero): its
        // corner at the pixel nearest to where the dot's centre asks, a hair away from zero, and
        // its size a hair over, so neither truncates to a pixel less.
        Vec2 c = view.toScreen(m.apply(localCentre(i)));
        float left = std::round(c.x - k.w / 2), top = std::round(c.y - k.h / 2);
        left += left < 0 ? -kInside : kInside;
        top += top < 0 ? -kInside : kInside;
        Vec2 lo = view.toWorld({left, top + k.h + 2 * kInside});
        Vec2 hi = view.toWorld({left + k.w + 2 * kInside, top});
        Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
        ctx.drawQuad(k.texture, corners, {0, 0}, {1, 1}, color);
    }
}

void DotRingRenderer::registerType(Registry& registry) {
    registry.add<DotRingRenderer>("DotRingRenderer")
        .base<Renderer>()
        .field("sprites", &DotRingRenderer::sprites)
        .field("sizes", &DotRingRenderer::sizes)
        .field("count", &DotRingRenderer::count)
        .field("radius", &DotRingRenderer::radius)
        .field("startAngle", &DotRingRenderer::startAngle)
        .field("color", &DotRingRenderer::color);
}

} // namespace engine
