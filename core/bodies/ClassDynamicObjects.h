#pragma once
// A movable level body: the registry of the level's live bodies, the sleep the level controller
// asks for shortly after a level starts, a floor on creeping velocities and the out-of-screen
// test, every physics step.

#include "core/LiveList.h"
#include "core/bodies/ClassStaticObjects.h"

class ClassDynamicObjects : public ClassStaticObjects {
public:
    // Every live dynamic body, in start order.
    static LiveList<ClassDynamicObjects> ArrDynamicObjClass;

    bool isTestOutScreen = true;
    bool isSleepInFirst = true;

    void start() override;
    void destroy() override;
    // Stops a body creeping slower than 0.01 units a second and runs the out-of-screen test;
    // bodiless and kinematic objects are left alone.
    void fixedUpdate() override;

    // Puts every registered body with isSleepInFirst to sleep.
    static void SetAllToSleep();
    // Leaves every body as it is: sleeping bodies wake by the physics engine's own rules.
    static void SetAllWakeUp();

    static void registerType(engine::Registry& registry);
};
