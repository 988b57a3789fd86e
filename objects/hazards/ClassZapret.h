#pragma once
// The "no" sign: it hangs 1.5 units above the object it follows and, when played, shows itself
// with the refusal sound; a second play while shown does nothing.

#include "core/ClassBaseAnimation.h"
#include "engine/core/Ref.h"

class ClassSound;

class ClassZapret : public ClassBaseAnimation {
public:
    static constexpr float kHeightAbove = 1.5f;

    engine::Ref<engine::GameObject> lookObj;

    void start() override;
    void update() override;
    void playAnimate() override;
    void stopAnimate() override;
    void onDestroy() override;

    static void registerType(engine::Registry& registry);

private:
    engine::Ref<ClassSound> soundFail;
};
