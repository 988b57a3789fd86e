#pragma once
// Drives the HUD gallery scene: the HUD of a level, its pause dialog, which closes again, and
// then its level-complete dialog, the settings and the yes/no dialog, at fixed frames, so that
// screenshots can be taken of each.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassHudGallery : public engine::Behaviour {
public:
    int numLevel = 5;
    int framePause = 2;
    int frameClosePause = 100;
    int frameComplete = 160;
    int frameCloseComplete = 400;
    int frameSettings = 420;
    int frameCloseSettings = 560;
    int frameYesNo = 580;

    void awake() override;
    void update() override;
    static void registerType(engine::Registry& registry);

private:
    int frame_ = 0;
};
