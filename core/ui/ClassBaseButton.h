#pragma once
// The base of the game's buttons: the click sound, the process-wide "a button is pressed" flag
// that pointer-driven code checks, and fades of the button's picture. Reacts only while its
// UI button is interactable.

#include <string>

#include "core/ClassMyObject.h"
#include "core/ClassSound.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPointerHandler.h"

class ClassBaseButton : public ClassMyObject, public engine::UIPointerHandler {
public:
    // A game button is being pressed; rope input and the selector ignore presses meanwhile.
    inline static bool IsMouseDown = false;

    // Analytics places, copied from ClassLinks when the button is made.
    std::string MENU, INTERLEVEL, LEVEL, SELECTOR, SHOP, PROMO_SELECTOR, PROMO_LEVEL, PAUSE,
        MENU_SOCIAL;
    std::string fromWhere;
    engine::Ref<engine::UIImage> bImage;
    engine::Ref<engine::UIButton> but;
    ClassSound::Clip soundClick;

    ClassBaseButton();
    void start() override;

    void onUIPointerDown() override;
    void onUIPointerUp() override;
    void onUIPointerClick() override;
    // The click of an interactable button: the sound and IsMouseDown cleared.
    virtual void onClick();

    // Fades the picture from 1 down (or from 0 up) by `step` each frame, then the end action and,
    // when asked, the object's destruction. Nothing on an inactive button.
    void startAlphaTo0(bool isDestory, float step);
    void startAlphaTo1(bool isDestory, float step);
    virtual void endActionAlpha0();
    virtual void endActionAlpha1();
    void TaskOnClick();

    bool isButInteractable() const;

    static void registerType(engine::Registry& registry);

private:
    engine::Routine fade(bool down, bool isDestory, float step);
    void setImageAlpha(float alpha);
    engine::RoutineId fadeRoutine_ = 0;
};
