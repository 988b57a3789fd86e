#pragma once
// A costume piece of a piggy (body, eyes, mouth, hat, glasses, mittens): a sprite whose
// animator clip holds every variant of the piece as frames and never plays. The worn costume
// (saved under "NAME_WARDROBE") picks a block of four frames, and the piggy's wardrobe number
// picks one of them, so several piggies of a level wear slightly different variants. The
// default costume owns frame 1 alone.
//
// The piece's object sits under a child of the piggy ("egg"), so its piggy is found on the
// parent of its parent.

#include <string>

#include "core/ClassBaseAnimation.h"
#include "core/LiveList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ClassPiggyAnimation;

class ClassPartEgg : public ClassBaseAnimation {
public:
    // Every started and not yet destroyed piece.
    static LiveList<ClassPartEgg> ArrPartEgg;

    std::string nameAnim; // the clip with the piece's frames; set by each piece at start
    engine::Ref<ClassPiggyAnimation> piggyParent;
    bool isHideHatIfDefoultWardrobe = false;
    int realFrame = 0;

    void start() override;
    void onDestroy() override;

    // Shows a frame of nameAnim and stays on it.
    virtual void gotoAndStopNumFrame(int numFrame);
    // Chooses and shows the frame for the worn costume.
    virtual void setNeedFrame();

    // The first frame of a costume's block: "PIRATE" 18, "WIKING" 14, "WINTER" 10,
    // "AUTUMN" 6, "SUMMER" 2, anything else (the default costume included) 1.
    static int baseFrameOf(const std::string& nameWardrobe);
    // The worn costume, "DEFAULT" when none is saved.
    static std::string wornWardrobe();
    // Frames 6 and up fold onto 1..5 (the eyes and the mouth have five variants).
    static int foldOnFive(int numFrame) { return (numFrame - 1) % 5 + 1; }

    static void registerType(engine::Registry& registry);

private:
    engine::Routine setNeedFrameAfterStep();
};
