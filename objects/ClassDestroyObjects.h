#pragma once
// A breakable body (box, plank, glass, ice): it measures the strength of its collisions, shows
// its cracked picture past the crack threshold, shatters into its shards past the destruction
// threshold, burns down in a fire and bursts in a blow. Burning and bursting leave a blow of
// its own, which pushes and breaks the neighbours, so breakable objects chain. Collisions do no
// harm during the object's first 20 physics steps, while a level settles.

#include <string>

#include "core/bodies/ClassDynamicObjects.h"
#include "engine/core/Ref.h"

namespace engine {
struct Collision2D;
class GameObject;
} // namespace engine

class ClassDestroyObjects : public ClassDynamicObjects {
public:
    static constexpr int kStepsBeforeDamage = 20;
    static constexpr float kStrengthFactor = 10.0f; // collision strength per squared m/s
    static constexpr float kCrackProtection = 1.0f; // seconds a fresh crack protects

    std::string oskolki;    // template of the shards that replace the object
    std::string picCrak;    // the cracked picture
    std::string blow;       // template of the blow left when burnt or blown up
    std::string soundCrack; // played when the cracked picture shows; none when empty
    engine::Ref<engine::GameObject> destroyWithObject; // a breakable that goes with this one
    float kRadiusBlow = 1;
    bool isAllowDestroyFromFire = true;
    bool isAllowDestroyFromBlow = true;
    bool isDestroyWithObjectWithOskolok = false;
    bool isAllowDestroyFromCollision = true;
    bool isDestroyStart = false; // breaking has begun: everything else is ignored
    bool isCrakStart = false;    // cracked, or a crack was attempted

    void start() override;
    void fixedUpdate() override;
    void onFire(ClassFire* fire) override;
    // Not pushed: the blow is taken at the object's own position, and the object breaks.
    void onBlow(engine::Vec2 pos, float kForce, ClassStaticObjects* source) override;

    virtual void startDestroyFromFire();
    virtual void startDestroyFromBlow();
    // Breaking begins: a blow is left (or, without one, the object shatters at once).
    virtual void startBlowAndDesroy(float kForce);
    // The middle of the object's own blow: it shatters.
    virtual void OnMiddleAnimation();
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onCollisionStay(const engine::Collision2D& collision) override;
    virtual void detectDamage(const engine::Collision2D* collision, bool isRepeateFromOtherObject);
    // Also used by the crack areas, with no contact and force 0.
    virtual void setCrackFromCollision(const engine::Collision2D* collision, float force);
    virtual void setDamageFromCollision(const engine::Collision2D* collision, float force);
    // Places the shards, takes the destroyWithObject partner along and removes the object.
    virtual void createOskoloks();
    // The object this one named in destroyWithObject has broken.
    virtual void destoyFromOtherObject();
    // 10 x the squared relative speed of the two bodies at the contact.
    virtual float getForceCollideObject(const engine::Collision2D& collision);

    void waitAfterCrack();
    bool isGraceOver() const { return isAlowFirstDetectDamage; }
    bool isWaitingAfterCrack() const { return isWaitAfterCrack; }

    static void registerType(engine::Registry& registry);

private:
    void onContact(const engine::Collision2D& collision);

    int timeInLive = 0;
    bool isAlowFirstDetectDamage = false;
    bool isStartDestroyFromCollision = false;
    bool isWaitAfterCrack = false;
    bool isShardsPlaced = false; // a second shattering (a late timer) places nothing
    int fireEndurance = 0;       // timeInFire2 at the start: the picture chars as it burns
};
