#pragma once
// A two-state toggle button with a picture per state; subclasses say which saved key holds the
// state and what switching does.

#include <string>

#include "core/ui/ClassBaseButton.h"

class ClassBaseButtonOnOff : public ClassBaseButton {
public:
    std::string spriteOff;
    std::string spriteOn;
    int isModeOff = 0; // 1: off

    void start() override;
    void onClick() override;
    virtual void changeMode();
    virtual void setModeOn();
    virtual void setModeOff();

    static void registerType(engine::Registry& registry);

protected:
    // The saved key of the state (1 off, 0 on) and the channel the toggle mutes.
    virtual const std::string& saveKey() const = 0;
    virtual void applyMute(bool isMute) = 0;
};
