#pragma once
// A hint that waits for two entries of "egg" objects into its trigger, then shows the next
// hint and ends.

#include "core/ClassBaseGameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}
class ClassTutForLevel2;

class ClassLevel3StartFinger : public ClassBaseGameObject {
public:
    inline static const char* TAG_EGG = "egg";
    static constexpr int kEntriesToShow = 2;

    int n = 0; // "egg" entries so far
    engine::Ref<ClassTutForLevel2> tutNext;

    void onTriggerEnter(engine::Collider2D& other) override;

    static void registerType(engine::Registry& registry);
};
