#pragma once
// A dialog that slides down from above to the centre of the screen over a darkening backdrop,
// stops the game while it is up and slides back when closed. Its frames run while time is
// stopped; the slides run in real time.

#include "core/ClassBaseGameObject.h"
#include "core/ClassSound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIImage.h"

class ClassBaseMenuSlider : public ClassBaseGameObject {
public:
    inline static constexpr float kSlideSeconds = 0.7f;
    inline static constexpr float kBackdropStep = 0.05f;
    inline static constexpr float kBackdropAtRest = 0.95f;

    engine::Vec3 centerPos{};
    engine::Vec3 upPos{};
    engine::Ref<engine::GameObject> mainParent;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::UIImage> panelRender;
    bool isChangingAlphaPanelToBlack = false;
    bool isChangingAlphaPanelTo0 = false;
    engine::Vec3 startScale{1, 1, 1};
    bool isWaitABitWas = false;
    bool isStopedInCenterWas = false;
    ClassSound::Clip soundClick;
    int timeWaitStart = 0;
    int timerStart = 6;

    void awake() override;
    void start() override;
    void update() override;
    void removeFirstIfOutOfScreen() override {}

    virtual void waitABit();
    virtual void clickClose();
    virtual void stopedInCenter();
    virtual void stopedInHome();

    static void registerType(engine::Registry& registry);

protected:
    // Tweens the dialog to `target` in real time and calls `done` when it is there.
    void slideTo(engine::Vec3 target, void (ClassBaseMenuSlider::*done)());
    void playSlideSound();
};
