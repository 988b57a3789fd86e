#pragma once
// A promotion button of the promotion dialog: shows the store badge of this platform, and a
// click reports "CLICK_GLT2" from its place and opens the promoted game's store page.
// The fields and the click are ClassBaseButtonPromo's.

#include "services/ClassBaseButtonPromo.h"

class ClassButPromoRumbo : public ClassBaseButtonPromo {
public:
    ClassButPromoRumbo();

    static void registerType(engine::Registry& registry);
};
