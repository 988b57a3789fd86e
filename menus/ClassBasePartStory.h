#pragma once
// A UI element that flies in from outside the screen to its place as built in the scene: the
// story's picture panels and button, the main menu's button panel and title pieces. It is
// invisible until its first frame, waits `pauseStart` seconds, then glides home in unscaled time.
// A tap on the story (ClassStory) puts every part home at once.

#include "core/ClassBaseGameObject.h"
#include "core/LiveList.h"
#include "engine/tween/Easing.h"

class ClassBasePartStory : public ClassBaseGameObject {
public:
    // Every started and not yet destroyed part, in start order.
    static LiveList<ClassBasePartStory> Arr;

    engine::Vec3 homePos{};
    engine::Vec3 startScale{1, 1, 1};
    bool isWaitABitWas = false;
    float pauseStart = 0; // scene value, seconds
    float timeGo = 1.4f;  // scene value, seconds
    engine::Ease easeType = engine::Ease::OutExpo;
    bool isTweenStart = false;

    void awake() override;
    void start() override;
    void update() override;
    void destroy() override;

    // The creation hook: remembers the built scale and hides the part.
    virtual void onCreate();
    // Where the fly-in begins.
    virtual engine::Vec3 getPointOutOfScreen();
    // The first frame: full size, off screen, and the fly-in scheduled.
    virtual void waitABit();
    virtual void startTween();
    // Home at once.
    virtual void createFinish();
    virtual void stopedInHome();

    void waitStart();

    // Every part in Arr finishes at once.
    static void CreateFinish();

    static void registerType(engine::Registry& registry);

protected:
    // The element's size in world units (its rectangle, or 1 x 1 without one).
    engine::Vec2 sizeInWorld() const;
};
