/*
 * Creates the overlay from its resource and sizes it to the main camera. Init() instantiates the
 * object, and awake() fits the sprite before placing the canvas. Both Init() and start() set
 * m_Instance, so a veil that came into the world another way is found too, and Init() does nothing
 * while one is held.
 */
#include "level/ClassPelena.h"

#include <cmath>

#include "core/GameWorld.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

engine::Ref<ClassPelena> ClassPelena::m_Instance;

void ClassPelena::Init() {
    if (m_Instance)
        return;
    engine::World& world = gameWorld();
    // A missing resource costs only a warning: m_Instance stays unset and the level has no veil.
    if (!world.resources().resolve("Pelena", {".json"})) {
        engine::log::warn("ClassPelena Init: no resource \"Pelena\"");
        return;
    }
    if (engine::GameObject* veil = world.instantiate("Pelena"))
        m_Instance = veil->getComponent<ClassPelena>();
}

void ClassPelena::awake() {
    ClassBackgroundType::awake();
    fitToCamera(); // first: the canvas below is placed in world terms
    if (engine::GameObject* canvasObject = gameObject().findChild("Canvas")) {
        if (auto* canvas = canvasObject->getComponent<engine::Canvas>())
            canvas->place();
    } else {
        engine::log::warn("ClassPelena: no child \"Canvas\"");
    }
}

void ClassPelena::start() {
    ClassBackgroundType::start();
    m_Instance = this;
}

void ClassPelena::fitToCamera() {
    auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
    engine::Camera* camera = world().mainCamera();
    if (!sprite || !camera)
        return;
    engine::Vec2 center = camera->center();
    engine::Vec3 p = transform().position();
    // Only x and y follow the camera; the veil's own z is kept so its depth does not change.
    transform().setPosition({center.x, center.y, p.z});
    engine::Vec3 scale = transform().lossyScale();
    // The size is local, so dividing by the world scale cancels the scaling: a half width of 8 at
    // scale 2 gives 16 / 2 = 8 local units, 16 in the world. A mirrored object has a negative
    // scale, hence abs; a zero scale leaves the size as it was.
    if (scale.x != 0 && scale.y != 0)
        sprite->size = {2 * camera->halfWidth() / std::abs(scale.x),
                        2 * camera->orthographicSize / std::abs(scale.y)};
}

void ClassPelena::registerType(engine::Registry& registry) {
    registry.add<ClassPelena>("ClassPelena").base<ClassBackgroundType>();
}
