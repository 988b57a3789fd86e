/*
 * Walks a template's objects and gathers the SVG pictures that its active objects would draw, each
 * with the scale it would be made at. The `named` callback and the sprite renderers report through
 * the same lambda, which drops unusable requests and repeats, so the returned list names each
 * picture and scale once.
 */
#include "engine/render/PictureForecast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {

// Active through its parents (template objects are never placed, so only their own flags say).
bool activeInTemplate(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (!p->activeSelf())
            return false;
    return true;
}

} // namespace

Vec2 templateScale(const GameObject& object) {
    Affine2 m = localToWorld(object.transform());
    return {m.axisX.magnitude(), m.axisY.magnitude()};
}

std::vector<TextureCache::Wanted> forecastPictures(const PrefabTemplate& scene, float pixelsPerUnit,
                                                   SpriteLibrary& sprites,
                                                   const TextureCache& textures,
                                                   const PictureNames& named) {
    std::vector<TextureCache::Wanted> out;
    auto want = [&](const std::string& name, float scale) {
        // Written as !(scale > 0) so that a NaN scale is turned away too.
        if (name.empty() || !(scale > 0))
            return;
        const SpriteAsset* a = sprites.find(name);
        if (!a || a->kind != SpriteKind::Svg || a->pixelWidth <= 0 || a->pixelHeight <= 0)
            return;
        // Compared after madeScale, so two requests that come to the same made scale count as one.
        float made = textures.madeScale(*a, scale);
        for (const auto& w : out)
            if (w.asset.name == a->name && w.scale == made)
                return;
        out.push_back({*a, made});
    };
    for (const auto& object : scene.objects) {
        // When `named` returns true the renderers are skipped, but what it noted through `want`
        // stays in the list.
        if (!activeInTemplate(*object) || (named && named(*object, want)))
            continue;
        for (const auto& c : object->components()) {
            if (!c->isEnabled())
                continue;
            if (auto* r = dynamic_cast<const SpriteRenderer*>(c.get())) {
                // The scale SpriteRenderer::draw asks for.
                const SpriteAsset* a = sprites.find(r->sprite());
                if (!a || a->pixelWidth <= 0 || a->pixelHeight <= 0 || r->color.a <= 0)
                    continue;
                Vec2 s = (r->size.x > 0 && r->size.y > 0) ? r->size : a->worldSize();
                Vec2 k = templateScale(*object);
                // The larger axis wins: a sprite 100 pixels wide, drawn 2 units wide at object
                // scale 1.5 and 64 pixels per unit, asks for 1.5 * 2 / 100 * 64 = 1.92.
                want(r->sprite(), std::max(k.x * s.x / a->pixelWidth * pixelsPerUnit,
                                           k.y * s.y / a->pixelHeight * pixelsPerUnit));
            }
        }
    }
    return out;
}

} // namespace engine
