#pragma once
// The winch beside a fixed anchor. Dormant until a rope is tied to the anchor; then circling the
// pointer around it pays every rope on the anchor out (anticlockwise) or winds it in
// (clockwise), 0.001 units a degree within limitDistanceGo. The wound-rope drawing (alterRope)
// slides as it turns and shows or hides its pieces, and a ratchet sounds every ninth step.

#include <limits>

#include "core/bodies/ClassMouseSelectedObjects.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class ClassRopeObject;
class ClassSound;

class ClassRotateRope : public ClassMouseSelectedObjects {
public:
    static constexpr float kJumpIgnored = 50; // degrees between frames
    static constexpr float kLengthPerDegree = 0.001f;
    static constexpr int kFramesBeforeTurning = 2; // after the press
    static constexpr int kStepsPerRatchet = 8;

    float oldAngle = std::numeric_limits<float>::max();
    engine::Vec2 startRopePos;
    int pauseSelect = 0;
    engine::Ref<engine::GameObject> alterRope;
    bool isVisibleLeft = true;
    bool isVisibleRight = true;
    engine::Ref<ClassRopeObject> ropeObject;
    float distanceGo = 0;
    engine::Vec2 limitDistanceGo{1700, -1100}; // x: upper, y: lower bound, both exclusive
    engine::Ref<ClassSound> soundOn;
    int pauseSoundOn = 10;

    void start() override;
    void update() override;
    void destroy() override;
    bool onPointerUp() override;

    void setCreateRope();
    void setBreakRope();
    void setSelect() override;
    void testRopePosition(engine::Vec2 pos);
    void moveJointRope(float speed);

    static void registerType(engine::Registry& registry);

private:
    void showPiece(const char* name, bool& shown, bool show);
};
