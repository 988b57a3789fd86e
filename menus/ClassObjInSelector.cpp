/*
 * Moves the object left each physics step and wraps it around once it is wholly off screen.
 */
#include "menus/ClassObjInSelector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

void ClassObjInSelector::start() {
    ClassBaseGameObject::start();
    // Half the object's width in world units, from its own rectangle.
    if (auto* rect = gameObject().getComponent<engine::UIRect>()) {
        // Scale used when no parent canvas supplies one.
        float perUnit = 0.01f;
        if (auto* canvas = gameObject().getComponentInParent<engine::Canvas>())
            perUnit = canvas->worldUnitsPerCanvasUnit();
        xMax = rect->size().x * 0.5f * perUnit;
    }
}

void ClassObjInSelector::fixedUpdate() {
    ClassBaseGameObject::fixedUpdate();
    engine::Vec3 p = transform().position();
    float x = p.x - speed;
    // Wraps when the right edge reaches the left screen border, placing the left edge on the right
    // border: with xMax 1 and worldScreenSize.x 9, from -10 to 10.
    if (x + xMax > -worldScreenSize.x)
        transform().setPosition({x, p.y, 0});
    else
        transform().setPosition({xMax + worldScreenSize.x, p.y, 0});
}

void ClassObjInSelector::registerType(engine::Registry& registry) {
    registry.add<ClassObjInSelector>("ClassObjInSelector")
        .base<ClassBaseGameObject>()
        .field("speed", &ClassObjInSelector::speed);
}
