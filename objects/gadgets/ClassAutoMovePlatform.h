#pragma once
// A platform that runs along its rail by itself and turns back when its sensor has reported an
// obstacle on six physics steps in a row. Acorns and trigger areas are no obstacles.

#include "core/bodies/ClassSimpleObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class SliderJoint2D;
}

class ClassAutoMovePlatform : public ClassSimpleObject {
public:
    static constexpr int kStepsBeforeTurn = 4;

    engine::Ref<engine::SliderJoint2D> sliderJoints;
    engine::JointMotor2D motor;
    bool isVerticalCours = false;
    int pauseTestLimit = 0;
    bool isHit = false;

    void start() override;
    void fixedUpdate() override;
    void onTriggerStay(engine::Collider2D& other) override;

    void setVertical();
    void setHorizontal();

    static void registerType(engine::Registry& registry);

private:
    void showArrows(bool vertical);
};
