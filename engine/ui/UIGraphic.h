#pragma once
// Base of the UI elements that draw (images, texts): colour, a per-element alpha (multiplied
// with the colour's and the canvas groups'), and whether the pointer can hit it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DrawContext;
class TextPainter;

class Translations;

struct UiPaint {
    DrawContext& draw;
    TextPainter* text;                          // null when texts cannot be drawn
    float alpha;                                // the canvas groups' product
    const Translations* translations = nullptr; // texts show their translation when set
};

class UIGraphic : public Component {
public:
    bool isEnabled() const override { return enabled; }

    bool enabled = true;
    Color color = Color::white();
    float alpha = 1; // the element's own alpha, as faded by code
    bool raycastTarget = true;

    void setAlpha(float a) { alpha = a; }
    float getAlpha() const { return alpha; }

    virtual void paint(UiPaint& paint) = 0;
};

} // namespace engine
