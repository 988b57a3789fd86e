#pragma once
// A game object in the live list, which steps out of the camera's view while the level
// background is photographed and comes back afterwards.

#include "core/ClassBaseObject.h"
#include "core/LiveList.h"
#include "engine/core/Math.h"

class ClassMyObject : public ClassBaseObject {
public:
    // Every started and not yet destroyed ClassMyObject, in start order.
    static LiveList<ClassMyObject> ArrMyObject;

    bool isActiveInStart = true;
    engine::Vec2 startPosBeforCreateBackground{};

    void start() override;
    // Runs when the object is destroyed; overrides unregister, then call the base.
    virtual void destroy();
    virtual void actionBeforCreateBackground();
    virtual void actionAfterCreateBackground();

    // The background photo: the first before it captures the screen, the second after.
    static void ActionBeforCreateBackground();
    static void ActionAfterCreateBackground();

    static void registerType(engine::Registry& registry);

protected:
    void onDestroy() final { destroy(); }
};
