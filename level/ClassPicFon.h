#pragma once
// A background picture among the photographed pieces that grows by 9 % on screens wider than
// 2:1.

#include "core/ClassBackgroundType.h"

class ClassPicFon : public ClassBackgroundType {
public:
    void start() override;

    static void registerType(engine::Registry& registry);
};
