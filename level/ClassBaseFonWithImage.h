#pragma once
// A background picture outside the photographed pieces (it stays after the photo) that grows
// by 9 % on screens wider than 2:1.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class ClassBaseFonWithImage : public engine::Behaviour {
public:
    void start() override;

    static void registerType(engine::Registry& registry);
};
