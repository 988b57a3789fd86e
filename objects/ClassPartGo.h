#pragma once
// One ray of a burst: it hands its burst to the animated ray that ends it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}
class ClassBoom;
class ClassBoomRay;

class ClassPartGo : public engine::Behaviour {
public:
    engine::Ref<ClassBoomRay> boomRay;

    void setMyBoom(ClassBoom* myBoom);

    static void registerType(engine::Registry& registry);
};
