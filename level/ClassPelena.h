#pragma once
// The level's veil: a soft overlay over the background, made from the resource "Pelena" after
// the level's first physics step. It belongs to the photographed background, so the photo keeps
// it and removes the object. Its sprite covers the main camera's view; its child "Canvas" is
// put on the main camera.

#include "core/ClassBackgroundType.h"
#include "engine/core/Ref.h"

class ClassPelena : public ClassBackgroundType {
public:
    static engine::Ref<ClassPelena> m_Instance;

    // Makes the veil from "Pelena" unless one is alive. Called after the level's first
    // physics step.
    static void Init();

    void awake() override;
    void start() override;

    static void registerType(engine::Registry& registry);

    // Covers the camera's view; again whenever the view changes (window resize).
    void fitToCamera();
};
