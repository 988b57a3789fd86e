#pragma once
// A background piece whose object must outlive the photo (it holds other things): after the
// photo only its sprite goes.

#include "core/ClassBackgroundType.h"

class ClassDerzhatel : public ClassBackgroundType {
public:
    void actionAfterCreateBackground() override;

    static void registerType(engine::Registry& registry);
};
