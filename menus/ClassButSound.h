#pragma once
// The sound-effects toggle; its state is saved under "SOUND_IDSAVE".

#include <string>

#include "menus/ClassBaseButtonOnOff.h"

class ClassButSound : public ClassBaseButtonOnOff {
public:
    // int: 1 = sound effects switched off; 0 or absent = on.
    inline static const std::string SOUND_IDSAVE = "SOUND_IDSAVE";

    // Mutes the effects when they are switched off; never unmutes.
    static void TestMode();

    void start() override;

    static void registerType(engine::Registry& registry);

protected:
    const std::string& saveKey() const override { return SOUND_IDSAVE; }
    void applyMute(bool isMute) override;
};
