#pragma once
// The bubble. A tap on it (through mouseReactTrigger), or spikes, burst it: its burst area
// (boomTrigger) opens and pushes every level body in reach once through onBlow, its ray burst
// shows, its sound plays, and four physics steps later the bubble is gone, which lets go of
// whatever it was holding.

#include <string>

#include "core/bodies/ClassDynamicObjects.h"
#include "engine/core/Ref.h"

namespace engine {
class CircleCollider2D;
}
class ClassBoom;

class ClassPuzyr : public ClassDynamicObjects {
public:
    inline static const std::string TAG_SHIP = "ship";
    static constexpr int kRays = 60;
    static constexpr int kStepsAfterBurst = 3; // removed on the step after these

    engine::Ref<engine::CircleCollider2D> boomTrigger;
    engine::Ref<engine::CircleCollider2D> mouseReactTrigger;
    float impulsBoom = 1;
    std::string boom; // the burst sound
    std::string blow; // template of the ray burst (a ClassBoom)

    void start() override;
    // The base frame step only: a bubble has no velocity floor and no out-of-screen test.
    void fixedUpdate() override;
    bool onPointerDown() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onTriggerEnter(engine::Collider2D& other) override;

    // Bursts the bubble; nothing while the level is paused or once it has burst.
    void startBoom();

    bool hasBurst() const { return isBoom; }
    ClassBoom* rayBurst() const { return objBoom.get(); }

    static void registerType(engine::Registry& registry);

private:
    bool isBoom = false;
    int timeBoom = 0;
    engine::Ref<ClassBoom> objBoom;
};
