#pragma once
// A platform that runs along its rail by itself and turns back when its sensor has reported an
// obstacle ahead of it on six physics steps in a row. Acorns and trigger areas are no
// obstacles, nor is anything behind it (the stop it has just turned at).

#include "core/bodies/ClassSimpleObject.h"
#include "engine/core/Math.h"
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
    // The way the motor drives the platform, in the world (zero when it stands).
    engine::Vec2 travelDirection() const;
    // Whether the part of `other` inside the sensor lies on the side the platform runs to.
    bool isAhead(const engine::Collider2D& other) const;
};
