#pragma once
// The piggy's hat (clip "hatFrames"). The menu piggy wears no hat with the default costume.
// With the default costume the level's hats alternate: the first hat to choose shows frame 1,
// the second the clip's last frame, and so on; the count (Ii) starts afresh at each level (the
// level controller sets it back to 0 when a level ends).

#include "objects/ClassPartEgg.h"

class ClassEggShapka : public ClassPartEgg {
public:
    inline static int Ii = 0;

    void start() override;
    void setNeedFrame() override;

    static void registerType(engine::Registry& registry);
};
