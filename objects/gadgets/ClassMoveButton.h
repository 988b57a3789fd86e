#pragma once
// A bolt: each tap drives it along its slider the other way, at the joint's motor speed as set in
// the scene, until the next tap.

#include "core/bodies/ClassMouseSelectedObjects.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class SliderJoint2D;
}
class ClassSound;

class ClassMoveButton : public ClassMouseSelectedObjects {
public:
    engine::Ref<engine::SliderJoint2D> sliderJoints;
    engine::JointMotor2D motor;
    float speedMove = 0;
    int cours = 1;
    engine::Ref<ClassSound> soundOn;

    void start() override;
    void destroy() override;
    bool onPointerUp() override;
    void setSelect() override;

    static void registerType(engine::Registry& registry);
};
