#pragma once
// A promotion button of the promotion dialog: shows the store badge of this platform, and a
// click reports "CLICK_GLT" from its place and opens the promoted game's store page.
// The fields and the click are ClassBaseButtonPromo's.

#include "services/ClassBaseButtonPromo.h"

class ClassButPromoGlt : public ClassBaseButtonPromo {
public:
    ClassButPromoGlt();

    static void registerType(engine::Registry& registry);
};
