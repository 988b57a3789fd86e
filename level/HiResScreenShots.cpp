#include "level/HiResScreenShots.h"

#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "level/BackgroundPhoto.h"

void HiResScreenShots::start() {
    ClassBaseGameObject::start();
    startRoutine(shot());
}

engine::Routine HiResScreenShots::shot() {
    co_await engine::nextFixedStep();
    co_await engine::nextFixedStep();
    engine::Camera* camera = world().mainCamera();
    if (!camera || !world().system<engine::RenderSystem>()) {
        // Without a picture the pieces must stay, or the background would be lost.
        engine::log::warn("HiResScreenShots: no camera or no rendering; the background stays");
        co_return;
    }
    ClassMyObject::ActionBeforCreateBackground();

    const engine::ScreenSize& screen = world().screen();
    PhotoSize size =
        BackgroundPhoto::hiResSize(camera->orthographicSize, screen.width, screen.height);
    auto* sprite = gameObject().addComponent<engine::SpriteRenderer>();
    // The photo is the background: on the first layer, over every picture left there (it shows
    // them already), under everything on the later layers.
    if (const engine::SortingLayers* layers = engine::sortingLayersOf(world());
        layers && !layers->names().empty())
        sprite->sortingLayer = layers->names().front();
    sprite->sortingOrder = std::numeric_limits<short>::max();
    std::string photo = BackgroundPhoto::Take(*camera, size);

    // Everything comes back (this object too, now showing the photo); the pieces go.
    ClassMyObject::ActionAfterCreateBackground();
    // Fitted to the view from this object's own place, now that it is back there.
    if (!photo.empty())
        BackgroundPhoto::showOn(*sprite, photo, *camera);
}

void HiResScreenShots::registerType(engine::Registry& registry) {
    registry.add<HiResScreenShots>("HiResScreenShots").base<ClassBaseGameObject>();
}
