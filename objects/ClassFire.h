#pragma once
// A fire: every physics step, each level body with a collider standing in its trigger burns a
// unit of its endurance (onFire; a body with two colliders in it burns twice). Water (a collider
// on an object named "triggerWater") puts it out: it fades and goes.

#include <string>

#include "core/ClassBaseGameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

class ClassFire : public ClassBaseGameObject {
public:
    inline static const std::string NAME_WATER = "triggerWater";
    static constexpr float kFadeStep = 0.03f;

    void start() override;
    void onTriggerStay(engine::Collider2D& other) override;
    void onTriggerEnter(engine::Collider2D& other) override;

    bool isGoingOut() const { return isOut; }

    static void registerType(engine::Registry& registry);

protected:
    // Fades every flame of the fire together (not only its main sprite).
    void setAlpha(float alpha) override;

private:
    // Its crackle: the object's own audio source when the prefab has one (with its clip), else
    // a silent one added at start.
    engine::Ref<engine::AudioSource> audio;
    bool isOut = false;
};
