#pragma once
// A rope anchor: a selectable body that ropes are tied to. It keeps the suction cup ("prisoska"
// child) where ropes attach, the availability flash ("flash" child) shown while it is within
// reach of a rope being drawn, the lists of its partners and ropes, a speed cap while a rope
// pulls it, and the registry of all live anchors that the reach circle scans.

#include "core/LiveList.h"
#include "core/bodies/ClassMouseSelectedObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody2D.h"

class ClassFlash;
class ClassRope;

class ClassRopeObject : public ClassMouseSelectedObjects {
public:
    // Every started and not yet destroyed anchor, in start order.
    static LiveList<ClassRopeObject> ArrRopeObjects;

    bool isHasRope = false;
    bool isNoForRope = false;
    bool isPrisoskaCenterForDyrka = true;
    // The partner at the other end of each finished rope (a partner tied twice is listed twice)
    // and the finished ropes themselves. Entries that no longer exist are skipped.
    LiveList<ClassRopeObject> arrObjectsJoinsWithMe;
    LiveList<ClassRope> arrRopes;
    engine::Ref<engine::GameObject> prisoska;
    bool isAvailableToBeSecond = false;
    engine::Ref<ClassFlash> flash;
    float k_HalfDistToMe = 1;
    float limitVelocityRopeMove = 4; // units per second; 0 or less: no cap
    bool isMoveByRope = false;
    bool isNoJointRopeWithIsNo = false;
    engine::Ref<engine::Rigidbody2D> insertBody;
    engine::Ref<ClassRope> ropeLookingOnMe;
    bool isLookingOnRopeWhatLookingOnMe = false;

    void start() override;
    void update() override;
    void destroy() override;

    // Where ropes start and end: the suction cup, or the anchor itself without one.
    engine::Vec2 getPosForRope() const;
    // The rope joint's anchor in this object's local frame.
    engine::Vec2 getAncorForJoint() const;
    // Where the reach test measures from.
    engine::Vec2 getPosForDyrka() const;
    bool GetIsHitPoint(engine::Vec2 point) const;
    // Whether `other` is at the far end of one of this anchor's finished ropes.
    bool isJoinedWith(const ClassRopeObject* other) const;

    void showPrisoska();
    void tryToHidePrisoska();
    void setAvailableToBeSecond(bool isEnterInDyrka);
    static void SetAvailableToBeSecondAll(bool value);
    // A drawn rope's end landed on this anchor's reaction area: light up while it aims here.
    void someRopeLookingToMe(ClassRope* rope);

    // Rope life, called by a rope on each of its ends.
    virtual void prepareBeforeCreateRope();
    virtual void jointCreatedWithObj(ClassRopeObject* jointObjWithMe, ClassRope* rope);
    virtual void prepareBeforeBreakRope(ClassRopeObject* jointObjWithMe, ClassRope* rope);

    void setSelect() override;
    void setUnselect() override;
    // The rope controller ends a drawing: unselect, stop flashing, hide an unused cup.
    void setCancelRope();

    static void registerType(engine::Registry& registry);

private:
    engine::Routine waitRopeLookingOnMe();
};
