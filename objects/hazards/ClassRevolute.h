#pragma once
// A pin: the first body that touches its trigger is hinged to it at the pin's centre and turns
// about it; the pin then becomes solid, so later bodies collide with it.

#include "core/ClassBaseGameObject.h"

namespace engine {
class Collider2D;
}

class ClassRevolute : public ClassBaseGameObject {
public:
    void onTriggerStay(engine::Collider2D& other) override;
    bool hasCaught() const { return isJointExists; }

    static void registerType(engine::Registry& registry);

private:
    bool isJointExists = false;
};
