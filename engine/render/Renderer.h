#pragma once
// Base of everything the render system draws in the world: an enabled flag and a place in the
// draw order (sorting layer, then order in layer).

#include <string>

#include "engine/core/Component.h"

namespace engine {

class DrawContext;

class Renderer : public Component {
public:
    bool isEnabled() const override { return enabled; }

    bool enabled = true;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    // Draws into the context's target; called by the render system in sorted order.
    virtual void draw(DrawContext& context) = 0;
};

} // namespace engine
