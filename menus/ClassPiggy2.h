#pragma once
// The main menu's piggy: it idles like the level piggy (with the menu's "2" animations), teases
// now and then, and refuses to be poked: the first three pokes of a run get a "no" with the
// sign over its head, later ones a "no" or a teasing face.

#include <string>

#include "engine/core/Ref.h"
#include "objects/ClassPiggy.h"

class ClassSound;
class ClassZapret;

class ClassPiggy2 : public ClassPiggy {
public:
    inline static const std::string SOUND_NO = "Sounds/Level/piggy/no";
    static constexpr float kNoVolume = 2;
    static constexpr int kAlwaysNo = 4; // pokes below this count always get "no"

    // Pokes answered in this run of the program.
    inline static int countAnimNo = 0;

    engine::Ref<ClassSound> soundNo;
    int waitDraznit = 0;
    std::string zapret; // scene value: prefab of the "no" sign
    engine::Ref<ClassZapret> zapretObj;

    void start() override;
    bool onPointerDown() override;
    void createPauseAnim(std::string nameAnim) override;
    void startStardartAnim() override;

    static void registerType(engine::Registry& registry);

private:
    bool isBusy() const;
};
