#pragma once
// The music toggle; its state is saved under "MUSIC_IDSAVE".

#include <string>

#include "menus/ClassBaseButtonOnOff.h"

class ClassButMusic : public ClassBaseButtonOnOff {
public:
    // int: 1 = music switched off; 0 or absent = on.
    inline static const std::string MUSIC_IDSAVE = "MUSIC_IDSAVE";

    // Mutes the music when it is switched off; never unmutes.
    static void TestMode();

    static void registerType(engine::Registry& registry);

protected:
    const std::string& saveKey() const override { return MUSIC_IDSAVE; }
    void applyMute(bool isMute) override;
};
