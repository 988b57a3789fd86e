#pragma once
// A hint picture (tap the bubble): it fades in a second after it appears; a tap on it fades it
// out for good. The one on screen is PicBoom.

#include "core/ClassBaseGameObject.h"
#include "engine/core/Ref.h"

class ClassPicBoom : public ClassBaseGameObject {
public:
    static engine::Ref<ClassPicBoom> PicBoom;

    void start() override;
    void startA();
    void iconSelected();
    void destroy() override;

    static void registerType(engine::Registry& registry);
};
