#pragma once
// The blow a breaking object leaves behind: a circle trigger that, on its 8th physics step,
// unglues what it covers and, on its 9th to 11th, pushes every level body in it through onBlow
// (a breakable one breaks). Its animation calls onMiddle, when the object that made it shatters,
// and onEnd, when the blow goes.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class GameObject;
class Registry;
} // namespace engine

class ClassBlow : public engine::Behaviour {
public:
    static constexpr int kStepUnglue = 8;
    static constexpr int kFirstPushStep = 9;
    static constexpr int kLastPushStep = 11;
    static constexpr float kMiddleWithoutAnimation = 0.25f; // seconds, for a blow with no clip

    engine::Ref<engine::GameObject> parentObj; // the object that made the blow; never pushed
    float kForce = 1;
    float kRadius = 1;

    void start() override;
    void fixedUpdate() override;
    void onTriggerStay(engine::Collider2D& other) override;
    void inTrigger(engine::Collider2D& other);

    void onMiddle();
    void onEnd();

    int stepsLived() const { return timeLiveTrigger; }
    bool middlePassed() const { return isMiddle; }

    static void registerType(engine::Registry& registry);

private:
    int timeLiveTrigger = 0;
    bool isMiddle = false;
    engine::Ref<engine::CircleCollider2D> cC;
};
