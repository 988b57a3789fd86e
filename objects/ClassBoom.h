#pragma once
// The ray burst of a bubble: made once with its rays and hidden, shown at the burst (a flash
// that fades in to half and then out, and sixty rays that fly out), and gone as soon as the
// first ray has finished.

#include <string>

#include "core/ClassBaseGameObject.h"
#include "engine/core/Ref.h"

class ClassBoom : public ClassBaseGameObject {
public:
    static constexpr float kFlashAlpha = 0.5f;
    static constexpr float kFlashInStep = 0.1f;
    static constexpr float kFlashOutStep = 0.08f;
    static constexpr float kMinRayScale = 0.35f;
    static constexpr float kMaxRayScale = 1.05f;
    static constexpr float kFinishWithoutRays = 0.6f; // seconds: a burst without rays goes then

    std::string prefabPartGo; // template of one ray (a ClassPartGo)
    engine::Ref<engine::GameObject> parentObj;

    // Runs when the burst is first shown.
    void start() override;
    void endActionAlphaFrom0To() override;

    // Makes `density` rays around the burst, each turned by a whole number of degrees and
    // scaled at random, and hides the burst until startBoom.
    void createParts(int density);
    void startBoom(engine::GameObject* parent, engine::Vec3 pos);
    void boomFinish();

    bool isRunning() const { return isBoomWas; }

    static void registerType(engine::Registry& registry);

private:
    bool isBoomWas = false;
};
