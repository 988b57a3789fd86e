#pragma once
// The base of every icon on a shop page: its place on the page and its price. Icon objects
// carry the tag "sliderButShop", by which the shop finds them.

#include <string>

#include "core/ClassBaseObject.h"

class ClassIconButSliderShop : public ClassBaseObject {
public:
    inline static const std::string TAG = "sliderButShop";

    int numIcon = 0;  // 1.. on its page, without gaps
    int realCost = 0; // coins; 0 is free

    static void registerType(engine::Registry& registry);
};
