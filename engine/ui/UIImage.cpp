/*
 * Computes which part of an element's rectangle a picture fills and which part of the texture it
 * shows, then draws that as one tinted quad. drawnArea() works in local canvas units: it fits the
 * sprite by cover or preserveAspect and then cuts the result by the fill amount. paint() moves the
 * corners to world space and asks for a texture matching the size on screen.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UIRect.h"

namespace engine {

UIImage::Drawn UIImage::drawnArea() const {
    UiRectArea r;
    if (const UIRect* rect = gameObject().getComponent<UIRect>())
        r = rect->rect();
    Drawn d{r.xMin, r.yMin, r.xMax(), r.yMax(), {0, 0}, {1, 1}};
    // Cover is tested first and so wins over preserveAspect for a rectangle with an area. It
    // leaves the rectangle alone and narrows only the texture range.
    if (cover && !sprite_.empty() && r.width > 0 && r.height > 0) {
        if (SpriteLibrary* lib = spriteLibraryOf(world()))
            if (const SpriteAsset* a = lib->find(sprite_);
                a && a->pixelWidth > 0 && a->pixelHeight > 0) {
                float picture = float(a->pixelWidth) / a->pixelHeight;
                float rect = r.width / r.height;
                if (rect > picture) { // wider window: show the picture's middle band
                    // A 1920x1080 picture in a 2400x1080 rectangle gives f = 1.778 / 2.222 = 0.8,
                    // so v runs from 0.1 to 0.9.
                    float f = picture / rect;
                    d.uv0.y = (1 - f) / 2;
                    d.uv1.y = (1 + f) / 2;
                } else {
                    float f = rect / picture;
                    d.uv0.x = (1 - f) / 2;
                    d.uv1.x = (1 + f) / 2;
                }
            }
    } else if (preserveAspect && !sprite_.empty()) {
        if (SpriteLibrary* lib = spriteLibraryOf(world()))
            if (const SpriteAsset* a = lib->find(sprite_);
                a && a->pixelWidth > 0 && a->pixelHeight > 0) {
                float aspect = float(a->pixelWidth) / a->pixelHeight;
                float w = r.width, h = r.height;
                // The longer side shrinks around the centre: a 200x100 sprite in a 300x100
                // rectangle is drawn 200 wide. The lower bound on h avoids a division by zero.
                if (w / std::max(h, 1e-6f) > aspect)
                    w = h * aspect;
                else
                    h = w / aspect;
                Vec2 c = r.center();
                d = {c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2, {0, 0}, {1, 1}};
            }
    }
    float f = clamp01(fillAmount);
    if (fillMethod == FillMethod::Horizontal) {
        // Rectangle and texture are cut together, so the picture is revealed and not squeezed. A
        // plain image 200 wide from x = -100, filled 0.25 from the left, ends at x = -50 and u =
        // 0.25.
        float w = (d.xMax - d.xMin) * f;
        if (fillOrigin == 0) {
            d.xMax = d.xMin + w;
            d.uv1.x = f;
        } else {
            d.xMin = d.xMax - w;
            d.uv0.x = 1 - f;
        }
    } else if (fillMethod == FillMethod::Vertical) {
        float h = (d.yMax - d.yMin) * f;
        if (fillOrigin == 0) {
            d.yMax = d.yMin + h;
            // Local y points up but v points down, so filling from the bottom keeps the end of the
            // v range: at 0.25 a plain image shows v from 0.75 to 1.
            d.uv0.y = 1 - f;
        } else {
            d.yMin = d.yMax - h;
            d.uv1.y = f;
        }
    }
    return d;
}

void UIImage::paint(UiPaint& p) {
    Color c{color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
            color.a * stateTint.a * alpha * p.alpha};
    if (c.a <= 0)
        return;
    Drawn d = drawnArea();
    // A fill amount of 0 ends here, as the area has no width or height.
    if (d.empty())
        return;
    Affine2 m = localToWorld(transform());
    Vec2 corners[4] = {m.apply({d.xMin, d.yMin}), m.apply({d.xMax, d.yMin}),
                       m.apply({d.xMax, d.yMax}), m.apply({d.xMin, d.yMax})};
    Texture tex;
    if (!sprite_.empty()) {
        const SpriteAsset* a = p.draw.sprites().find(sprite_);
        if (a && a->pixelWidth > 0 && a->pixelHeight > 0) {
            // The whole sprite's size on screen, in screen pixels per sprite pixel.
            float ppu = p.draw.view().pixelsPerUnit();
            // Dividing by the texture range undoes the cut: 50 units showing a quarter of the
            // sprite count as 200. A bar therefore asks for the same resolution while it fills;
            // the lower bound keeps a tiny range from dividing by zero.
            float fullW = (d.xMax - d.xMin) / std::max(d.uv1.x - d.uv0.x, 1e-3f);
            float fullH = (d.yMax - d.yMin) / std::max(d.uv1.y - d.uv0.y, 1e-3f);
            float sx = fullW * m.axisX.magnitude() * ppu / a->pixelWidth;
            float sy = fullH * m.axisY.magnitude() * ppu / a->pixelHeight;
            // The larger of the two scales is requested, so the more stretched axis sets the
            // resolution.
            tex = p.draw.textures().sprite(*a, std::max(sx, sy));
        }
        if (!tex)
            return; // a missing sprite draws nothing (it was reported)
    }
    p.draw.drawQuad(tex, corners, d.uv0, d.uv1, c);
}

void UIImage::registerType(Registry& registry) {
    registry.add<UIImage>("UIImage")
        .base<UIGraphic>()
        .property("sprite", &UIImage::sprite, &UIImage::setSprite)
        .field("preserveAspect", &UIImage::preserveAspect)
        .field("cover", &UIImage::cover)
        .field("fillMethod", &UIImage::fillMethod, {"None", "Horizontal", "Vertical"})
        .field("fillAmount", &UIImage::fillAmount)
        .field("fillOrigin", &UIImage::fillOrigin);
}

} // namespace engine
