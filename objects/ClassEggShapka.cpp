#include "objects/ClassEggShapka.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "objects/ClassPiggyAnimation.h"

namespace {
// The menu piggy's registered type.
const char* const kMenuPiggyType = "ClassPiggy2";

bool isMenuPiggy(const ClassPiggyAnimation* piggy) {
    return piggy && piggy->classInfo() && piggy->classInfo()->name == kMenuPiggyType;
}
} // namespace

void ClassEggShapka::start() {
    nameAnim = "hatFrames";
    ClassPartEgg::start();
    isHideHatIfDefoultWardrobe = isMenuPiggy(piggyParent.get());
}

void ClassEggShapka::setNeedFrame() {
    ClassPartEgg::setNeedFrame();
    if (isHideHatIfDefoultWardrobe && realFrame == 1)
        return; // hidden
    int seen = Ii++;
    if (seen % 2 == 1 && realFrame == 1) {
        // The whole part of the clip's length in frames; a hair of slack for float rounding.
        int lastFrame = static_cast<int>(std::floor(getAnimLengh(nameAnim) + 1e-3f));
        gotoAndStopNumFrame(lastFrame);
    }
}

void ClassEggShapka::registerType(engine::Registry& registry) {
    registry.add<ClassEggShapka>("ClassEggShapka").base<ClassPartEgg>();
}
