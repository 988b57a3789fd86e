#pragma once
// A level body that may own a rigid body and that reacts to blows and to fire.

#include "core/ClassBaseGameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

class ClassFire;

class ClassStaticObjects : public ClassBaseGameObject {
public:
    float impactToDestroy = 0; // collision impact that destroys a breakable object
    float impactToCrack = 0;   // collision impact that cracks it
    float timeWaitDestroy = 0.1f;
    int timeInFire2 = 100; // fire endurance in physics steps
    bool isAlowOnlyOneImpFromBlow = false;
    // The object's own rigid body (an anchor may substitute another); empty without one.
    engine::Ref<engine::Rigidbody2D> body;

    void start() override;
    void fixedUpdate() override;

    // One physics step standing in a fire: burns a unit of endurance unless paused.
    virtual void onFire(ClassFire* fire);
    // A blow centred on `pos`: an impulse of (position - pos) x mass x 5 x kForce, at once.
    // With isAlowOnlyOneImpFromBlow a second blow from the source named last is refused.
    virtual void onBlow(engine::Vec2 pos, float kForce, ClassStaticObjects* source);

    static void registerType(engine::Registry& registry);

private:
    // The source of the last blow accepted (a source that has gone away reads as none).
    engine::Ref<ClassStaticObjects> objectImp;
};
