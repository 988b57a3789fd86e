#include "menus/ClassCanvasSliders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"

void ClassCanvasSliders::awake() {
    // Canvases always follow the main camera here; making sure it is drawing is all there is.
    if (auto* canvas = gameObject().getComponent<engine::Canvas>())
        canvas->enabled = true;
}

void ClassCanvasSliders::registerType(engine::Registry& registry) {
    registry.add<ClassCanvasSliders>("ClassCanvasSliders");
}
