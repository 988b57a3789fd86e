#pragma once
// A level-design trigger laid across two anchors: the first two different anchors it touches
// are tied at once by a finished rope, the moving one as the first end when only one moves.
// Then it removes itself.

#include "core/ClassBaseGameObject.h"
#include "engine/core/Ref.h"

class ClassRopeObject;

class ClassRopeReady : public ClassBaseGameObject {
public:
    engine::Ref<ClassRopeObject> firstObj;
    engine::Ref<ClassRopeObject> secondObj;

    void onTriggerEnter(engine::Collider2D& other) override;

    static void registerType(engine::Registry& registry);
};
