/*
 * Draws a text by having the text painter turn it into a texture at screen resolution, then
 * placing that texture as quads in the element's rectangle. Positions are worked out in canvas
 * units and the texture in screen pixels, with pxX and pxY converting between the two. One texture
 * serves the shadow, the outline copies and the face, drawn in that order so that the face ends up
 * on top.
 */
#include "engine/ui/UIText.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/DrawContext.h"
#include "engine/text/Translations.h"
#include "engine/ui/TextPainter.h"
#include "engine/ui/UIRect.h"

namespace engine {

void UIText::paint(UiPaint& p) {
    // The text's own alpha, the graphic's and the canvas group's are multiplied; shadow and
    // outline are scaled by the result too, so they fade with the face.
    float a = color.a * alpha * p.alpha;
    if (!p.text || text_.empty() || a <= 0)
        return;
    const std::string& shown = p.translations ? p.translations->translate(text_) : text_;
    UiRectArea r;
    if (const UIRect* rect = gameObject().getComponent<UIRect>())
        r = rect->rect();
    Affine2 m = localToWorld(transform());
    const View& view = p.draw.view();
    float pxX = m.axisX.magnitude() * view.pixelsPerUnit(); // screen pixels per canvas unit
    float pxY = m.axisY.magnitude() * view.pixelsPerUnit();
    if (pxX <= 1e-6f || pxY <= 1e-6f)
        return;
    // Relies on TextAnchor listing its values row by row, three to a row: LowerCenter is 7, giving
    // column 1 and row 2.
    int column = static_cast<int>(alignment) % 3;
    int row = static_cast<int>(alignment) / 3;
    // At pxY 1.5 a font size of 36 is requested as 54 pixels, so scaled-up text gets a larger
    // texture instead of a stretched one.
    TextRequest request{shown, font, static_cast<int>(std::lround(fontSize * pxY)),
                        wrap ? static_cast<int>(std::floor(r.width * pxX)) : 0, column};
    if (request.pixelSize < 1)
        return;
    // This may change the pixel size, so it has to come before render.
    request.pixelSize = p.text->sizeFittingWords(request, &world().resources());
    Texture tex = p.text->render(*this, request, &world().resources());
    if (!tex)
        return;
    // Back to canvas units for alignment: a 300 pixel wide texture at pxX 1.5 is 200 units wide.
    float w = tex.width / pxX, h = tex.height / pxY;
    float x0 = column == 0 ? r.xMin : column == 1 ? r.center().x - w / 2 : r.xMax() - w;
    float y0 = row == 0 ? r.yMax() - h : row == 1 ? r.center().y - h / 2 : r.yMin;

    // Pixel snapping suits only a matrix without rotation, skew or mirroring; other matrices take
    // the general path through m.
    bool upright = std::abs(m.axisX.y) < 1e-6f && std::abs(m.axisY.x) < 1e-6f && m.axisX.x > 0 &&
                   m.axisY.y > 0;
    auto drawAt = [&](Vec2 offsetLocal, Color c) {
        Vec2 bl = m.apply({x0 + offsetLocal.x, y0 + offsetLocal.y});
        Vec2 corners[4];
        if (upright) { // whole pixels, texture size: crisp glyphs
            // Screen y grows downwards, so the top corners subtract the texture height from the
            // snapped bottom-left corner.
            Vec2 s = view.toScreen(bl);
            s = {std::round(s.x), std::round(s.y)};
            corners[0] = view.toWorld(s);
            corners[1] = view.toWorld({s.x + tex.width, s.y});
            corners[2] = view.toWorld({s.x + tex.width, s.y - tex.height});
            corners[3] = view.toWorld({s.x, s.y - tex.height});
        } else {
            corners[0] = bl;
            corners[1] = m.apply({x0 + offsetLocal.x + w, y0 + offsetLocal.y});
            corners[2] = m.apply({x0 + offsetLocal.x + w, y0 + offsetLocal.y + h});
            corners[3] = m.apply({x0 + offsetLocal.x, y0 + offsetLocal.y + h});
        }
        p.draw.drawQuad(tex, corners, {0, 0}, {1, 1}, c);
    };
    if (shadow)
        drawAt(shadowOffset, {shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * a});
    if (outline && outlineWidth > 0) {
        Color oc{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * a};
        float o = outlineWidth;
        // 0.7 is close to 1/sqrt(2), which keeps the diagonal copies about as far out as the
        // straight ones: width 2 gives (1.4, 1.4), a distance of about 1.98.
        const Vec2 dirs[8] = {{-o, 0},
                              {o, 0},
                              {0, -o},
                              {0, o},
                              {-o * 0.7f, -o * 0.7f},
                              {o * 0.7f, -o * 0.7f},
                              {-o * 0.7f, o * 0.7f},
                              {o * 0.7f, o * 0.7f}};
        for (Vec2 d : dirs)
            drawAt(d, oc);
    }
    drawAt({0, 0}, {color.r, color.g, color.b, a});
}

// The alignment names follow TextAnchor's order; a new anchor means changing the enum, this list
// and the column and row arithmetic in paint.
void UIText::registerType(Registry& registry) {
    registry.add<UIText>("UIText")
        .base<UIGraphic>()
        .property("text", &UIText::text, &UIText::setText)
        .field("font", &UIText::font)
        .field("fontSize", &UIText::fontSize)
        .field("alignment", &UIText::alignment,
               {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"})
        .field("wrap", &UIText::wrap)
        .field("outline", &UIText::outline)
        .field("outlineColor", &UIText::outlineColor)
        .field("outlineWidth", &UIText::outlineWidth)
        .field("shadow", &UIText::shadow)
        .field("shadowColor", &UIText::shadowColor)
        .field("shadowOffset", &UIText::shadowOffset);
}

} // namespace engine
