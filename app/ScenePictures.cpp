/*
 * Predicts from a scene's template which pictures its first frame needs and at what scale, and
 * passes that forecast to the texture cache. The main camera's half-height is found first, since
 * it fixes how many pixels a world unit covers. The forecast then walks the template with that
 * density, while a callback sizes rocks and the veil by rules of their own.
 */
#include "app/ScenePictures.h"

#include <filesystem>

#include "app/ScreenFit.h"
#include "core/ClassMath.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/PictureForecast.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneFile.h"
#include "level/ClassLevelController.h"
#include "level/ClassPelena.h"
#include "level/TestMesh.h"

namespace {

// The half-height the scene's main camera shows on this screen: a level's is refitted by
// ScreenFit (its own multiple of the game's fit), a menu keeps its own.
float halfHeightFor(const engine::PrefabTemplate& scene, int width, int height) {
    const engine::Camera* camera = nullptr;
    bool level = false;
    // The first camera stands until one tagged MainCamera replaces it. The loop runs to the end
    // because the level controller may come after the camera.
    for (const auto& o : scene.objects) {
        if (auto* c = o->getComponent<engine::Camera>())
            if (!camera || (o->tag() == "MainCamera" && camera->gameObject().tag() != "MainCamera"))
                camera = c;
        level = level || o->getComponent<ClassLevelController>() != nullptr;
    }
    if (!camera)
        return 0;
    float half = camera->orthographicSize;
    // Mirrors the factor in ScreenFit::lateUpdate; if the two differ, pictures are prepared at
    // sizes the level won't draw. With fits of 4.6 and 5.7 at 4:3, a stored 4.6 becomes 5.7.
    if (level)
        half = half / ClassMath::GetSizeForCamera(width, height) * ScreenFit::fit(width, height);
    return half;
}

} // namespace

void prepareScenePictures(engine::World& world, const std::string& scene) {
    auto* render = world.system<engine::RenderSystem>();
    engine::SpriteLibrary* sprites = engine::spriteLibraryOf(world);
    if (!render || !sprites || !world.renderEnabled || !world.scenes().exists(scene))
        return;
    auto tmpl = engine::SceneFile::loadSceneTemplate(world, world.scenes().fileFor(scene));
    if (!tmpl)
        return;
    const int width = render->device().width(), height = render->device().height();
    float half = halfHeightFor(*tmpl, width, height);
    // Catches a scene without a camera (0) and a NaN, before the division below.
    if (!(half > 0))
        return;
    // A 720-pixel frame with half-height 4.5 gives 80 pixels per unit.
    float ppu = height / (2 * half);
    auto named = [&](const engine::GameObject& o,
                     const std::function<void(const std::string&, float)>& want) {
        if (auto* rock = o.getComponent<TestMesh>()) { // its fill, tiled at the picture's size
            engine::Vec2 k = engine::templateScale(o);
            want(rock->mat, std::max(k.x, k.y) * ppu / engine::kPixelsPerUnit);
            return true;
        }
        if (o.getComponent<ClassPelena>()) { // the veil is stretched over the whole view
            // The larger ratio covers both axes: a 640x480 veil on a 1280x720 frame gives max(2,
            // 1.5) = 2.
            if (auto* veil = o.getComponent<engine::SpriteRenderer>())
                if (const engine::SpriteAsset* a = sprites->find(veil->sprite());
                    a && a->pixelWidth > 0 && a->pixelHeight > 0)
                    want(veil->sprite(),
                         std::max(float(width) / a->pixelWidth, float(height) / a->pixelHeight));
            return true;
        }
        return false;
    };
    render->textures().prepare(
        engine::forecastPictures(*tmpl, ppu, *sprites, render->textures(), named));
}
