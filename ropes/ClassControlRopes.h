#pragma once
// The level's rope controller. A press on an anchor starts a drawing from it; the drawing ends
// with a rope to a second anchor or is cancelled. The controller owns the reach circle around
// the anchor being drawn from, and from level 17 on it cuts ropes that a swipe crosses or
// passes within 0.12 of, leaving a short-lived cut trail.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

class ClassDyrka;
class ClassRope;
class ClassRopeObject;

class ClassControlRopes : public engine::Behaviour {
public:
    // The scene's controller; none outside a level.
    static engine::Ref<ClassControlRopes> ControlRopes;
    // Levels up to this one have no cutting.
    static constexpr int kLastLevelWithoutCutting = 16;
    // The running controller's factors, or their defaults when there is none.
    static float KToLenghtRope();
    static float ImpulsMove();

    engine::Ref<ClassRopeObject> firstSelectedObject;
    std::string ropePrefab = "Prefabs/Ropes/Rope";       // every rope is cloned from it
    std::string cutLinePrefab = "Prefabs/Ropes/CutLine"; // every trail piece likewise
    std::string dyrkaPrefab = "Prefabs/Ropes/Dyrka";     // the reach circle
    engine::Ref<engine::GameObject> dyrka;               // the reach circle's clone
    float kToLenghtRope = 1;
    float impulsMove = 0.4f;
    bool isWasPressOnRopeObject = false;
    engine::Ref<ClassRope> cutObjRope;
    engine::Vec3 lastMousePosition{};
    bool isMouseWasDown = false;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    ClassRope* createRopeWithTwoObject(ClassRopeObject* firstObject, ClassRopeObject* secondObject,
                                       bool isNeedMoveBefore);
    ClassRope* createRopeWithOneObject(ClassRopeObject* firstObject);
    void pressOnRopeObject(ClassRopeObject* ropeObject);
    void ropeOver(ClassRopeObject* secondObj);
    void ropeWithOneObjectCancel();
    void ropeObjectUnselect(ClassRopeObject* ropeObject);

    void testCutRope(engine::Vec2 mousePosition);
    void createCutLine(engine::Vec2 lastMousePosition, engine::Vec2 mousePosition);

    static void registerType(engine::Registry& registry);

private:
    ClassRope* cloneRope(ClassRopeObject& firstObject);
    ClassDyrka* reachCircle() const;
};
