#pragma once
// A one-off trigger that cracks the first breakable object to enter it (only objectCrack when
// set) and divides that object's destruction threshold by kToDestroy; then the area goes.

#include "core/ClassBaseGameObject.h"
#include "engine/core/Ref.h"

class ClassAreaCrack : public ClassBaseGameObject {
public:
    engine::Ref<engine::GameObject> objectCrack; // the only object it acts on; none: any
    float kToDestroy = 1;

    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void registerType(engine::Registry& registry);

private:
    bool isForAll = true;
};
