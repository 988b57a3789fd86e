#pragma once
// The level-complete dialog's right side panel: from its 2nd frame it waits just beyond the
// right edge of the screen; on its 30th frame (from level 3 on, regular edition) it slides to
// its designed place in real time. Its button grants the rewarded video.

#include "core/ClassBaseGameObject.h"
#include "engine/core/Math.h"

class ClassSliderCompleteRight : public ClassBaseGameObject {
public:
    engine::Vec3 startScale{1, 1, 1};
    int timerStart = 0;
    engine::Vec3 centerPos{};
    float speedMove = 0.9f;

    void awake() override;
    void start() override;
    void update() override;
    void removeFirstIfOutOfScreen() override {}

    virtual engine::Vec3 getPointOutOfScreen();
    virtual void waitABit();
    void startMoveToCenter();
    void clickAds();

    static void registerType(engine::Registry& registry);

protected:
    // The panel's width in world units.
    float widthInWorld() const;
};
