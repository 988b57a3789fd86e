#pragma once
// The fan. Sliding its knob ("switch") past half its travel either way starts it: the wind area
// opens, the point effector pushes with +-startForce, the blades turn and wind streaks drift
// across. Back in the middle, or let go, it stops.

#include <string>
#include <vector>

#include "core/bodies/ClassMouseSelectedObjects.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class BoxCollider2D;
class PointEffector2D;
} // namespace engine
class ClassSound;

class ClassFan : public ClassMouseSelectedObjects {
public:
    static constexpr int kStepsBetweenStreaks = 3;
    static constexpr float kStreakHalfHeight = 0.8f;
    static constexpr float kSoundVolume = 0.4f;

    engine::Vec2 deltaStartPosTouch;
    engine::Ref<engine::GameObject> switchPic;
    engine::Vec2 startLocalSwitchPos;
    engine::Vec2 startMouseLocalPos;
    engine::Ref<engine::PointEffector2D> pointEffector;
    engine::Ref<engine::BoxCollider2D> areaVeter;
    float amplitudeSwitch = 0.25f;
    engine::Ref<engine::Animator> animLopast;
    bool isStart = false;
    std::vector<std::string> vetrinki; // wind-streak templates (prefab paths)
    float cours = 0;
    float leftLimitVetrinka = 0;
    float rightLimitVetrinka = 0;
    float xVetrinkaDestroy = 0;
    float startForce = 0;
    engine::Ref<ClassSound> soundOn;
    int pauseCreateVetrinka = 0;

    void start() override;
    void fixedUpdate() override;
    void destroy() override;
    bool onPointerUp() override;
    void setSelect() override;
    void setUnselect() override;

    void setStart();
    void setStop();
    void actionVeter();

    static void registerType(engine::Registry& registry);

private:
    engine::Vec2 pointerLocal() const;
    void setBladesSpeed(float speed);
};
