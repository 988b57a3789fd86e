#pragma once
// The level piggy: a rope anchor with its animations that takes every acorn coming within
// reach, is frightened when it moves fast, rejoices on a win and is horrified on a loss, and
// dies on spikes (stuck to them, one physics step later) or off the screen (at once). Its death
// is posted on the bus and loses the level.

#include <string>

#include "core/LiveList.h"
#include "engine/core/Routine.h"
#include "objects/ClassPiggyAnimation.h"

class ClassAcorn;

namespace engine {
struct Collision2D;
}

class ClassPiggy : public ClassPiggyAnimation {
public:
    inline static const std::string PIGGY_DIED = "PIGGY_DIED";
    inline static const std::string PIGGY_SELECTED = "PIGGY_SELECTED";
    inline static const std::string EVENT_COLLIDE_KOLUCH = "EVENT_COLLIDE_KOLUCH";
    inline static const std::string TAG_SHIP = "ship";
    // Acorns closer than this (in the plane) are taken.
    static constexpr float kTakeDistance = 0.6f;
    // A physical acorn is taken once its body is this close to touching the piggy's.
    static constexpr float kTouchMargin = 0.05f;

    // The live piggies, in start order.
    static LiveList<ClassPiggy> ArrClassPiggy;

    float limitVelocity = 0; // speed cap in units a second; 0 or less: none
    float minSpeedForIspug = 5.5f;
    bool isAlowAnimIspug = true;
    bool isStopIfWin = false;
    bool isPutToSleepFirst = true;

    void start() override;
    void destroy() override;
    void fixedUpdate() override;
    bool testOutScreen() override;
    void setSelect() override;
    void prepareBeforeCreateRope() override;
    void prepareBeforeBreakRope(ClassRopeObject* jointObjWithMe, ClassRope* rope) override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    // First contact with another body: spikes ("ship") kill.
    virtual void onFirstContact(const engine::Collision2D& collision);

    // An acorn arrived in the mouth.
    void setAcornNear(ClassAcorn* acorn);
    // Sticks to the spikes of the contact (or freezes without one) and dies a step later.
    void startDieFromKolls(const engine::Collision2D* collision);
    void startDie();
    bool isOnShipNow() const { return isOnShip; }

    // Clip callbacks.
    void stopEating();
    void animUzhasOver();
    void animBolOver();
    void startAnimKrik();
    void testAnimIspugOver();

    // Every piggy rejoices (the level is won).
    static void StartAllRadost();
    // Every piggy that is not dying shows horror (the level is lost).
    static void SetUzhasAll();

    static void registerType(engine::Registry& registry);

private:
    bool testAnimIspugStart() const;
    void takeAcornsNear();
    void setKinematic();
    engine::Routine waitSleepAgain();
    engine::Routine waitBol();

    bool isOnShip = false;
    float angularDragBeforeJoint = 0;
};
