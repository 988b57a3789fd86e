#pragma once
// Keeps every window shape showing a level's whole play area: on every frame whose screen size
// changed (and when the level sets its camera), the main camera's half-height becomes the
// level's own factor times the camera fit of the current screen, and the level's background
// grows, keeping its proportions, until it covers the view. Menus keep their own cameras.
//
// The camera fit is the game's (2 x MIN_SIZE_CAMERA / aspect clamped to MIN..MAX), except
// that screens narrower than the play area (15.2 units wide) widen the view instead of
// cutting its sides: at 4:3 the half-height is 5.7, not 4.6.

#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

class ScreenFit : public engine::System {
public:
    // The half-height that shows the play area on a screen of this size.
    static float fit(int width, int height);

    void lateUpdate(engine::World& world) override;

private:
    void coverWithBackground(engine::World& world, const engine::Camera& camera);

    engine::Ref<engine::Camera> camera_;
    float written_ = 0; // the half-height this system set last
    float factor_ = 1;  // the scene's multiple of the game's own fit (kDopScreen and the like)
    engine::ScreenSize screen_;
};
