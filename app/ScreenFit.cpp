#include "app/ScreenFit.h"

#include <algorithm>
#include <cmath>

#include "core/ClassConstants.h"
#include "core/ClassMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ClassFonLevel.h"
#include "level/ClassLevelController.h"
#include "level/ClassPelena.h"

namespace {
constexpr float kSame = 1e-4f;
} // namespace

float ScreenFit::fit(int width, int height) {
    if (width <= 0 || height <= 0)
        return ClassConstants::MAX_SIZE_CAMERA;
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The play area is as wide as the game's fit shows on a 2:1 screen.
    const float playAreaHalfWidth = 2.0f * ClassConstants::MIN_SIZE_CAMERA;
    return std::max(ClassMath::GetSizeForCamera(width, height), playAreaHalfWidth / aspect);
}

void ScreenFit::lateUpdate(engine::World& world) {
    engine::Camera* camera = world.mainCamera();
    ClassLevelController* level = ClassLevelController::LevelController.get();
    if (!camera || !level || &level->world() != &world) {
        // Menus keep the cameras their scenes and code chose; only a level has a play area.
        camera_.reset();
        return;
    }
    const engine::ScreenSize& screen = world.screen();
    bool changedByScene =
        camera_.get() != camera || std::abs(camera->orthographicSize - written_) > kSame;
    if (changedByScene) { // a new scene, or its code set the camera for the game's own fit
        camera_ = camera;
        factor_ =
            camera->orthographicSize / ClassMath::GetSizeForCamera(screen.width, screen.height);
    }
    if (changedByScene || screen.width != screen_.width || screen.height != screen_.height) {
        screen_ = screen;
        camera->orthographicSize = factor_ * fit(screen.width, screen.height);
        written_ = camera->orthographicSize;
        if (ClassPelena* veil = ClassPelena::m_Instance.get(); veil && &veil->world() == &world)
            veil->fitToCamera();
    }
    coverWithBackground(world, *camera);
}

void ScreenFit::coverWithBackground(engine::World& world, const engine::Camera& camera) {
    ClassFonLevel* fon = ClassFonLevel::FonLevel.get();
    if (!fon || &fon->world() != &world)
        return;
    auto* sprite = fon->gameObject().getComponent<engine::SpriteRenderer>();
    if (!sprite || !sprite->isActiveAndEnabled())
        return;
    engine::Bounds2 box = sprite->bounds();
    engine::Vec2 at = fon->transform().position().xy();
    engine::Vec2 c = camera.center();
    float hw = camera.halfWidth(), hh = camera.orthographicSize;
    // How far the background must grow about its own position to reach each edge of the view.
    auto need = [](float reach, float extent) { return extent > 1e-4f ? reach / extent : 1.0f; };
    float f = std::max(
        {1.0f, need(at.x - (c.x - hw), at.x - box.min.x), need(c.x + hw - at.x, box.max.x - at.x),
         need(at.y - (c.y - hh), at.y - box.min.y), need(c.y + hh - at.y, box.max.y - at.y)});
    if (f > 1 + kSame)
        fon->transform().setLocalScale(fon->transform().localScale() * f);
}
