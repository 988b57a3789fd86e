#pragma once
// A link of a hint chain: the first collider to enter its trigger shows the next hint and ends
// this one.

#include "core/ClassBaseGameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

class ClassTutForLevel2 : public ClassBaseGameObject {
public:
    engine::Ref<ClassTutForLevel2> tutNext; // optional

    void onTriggerEnter(engine::Collider2D& other) override;

    static void registerType(engine::Registry& registry);

protected:
    void showNextAndEnd();
};
