#pragma once
// A suction cup: the point of an anchor (or of a rope being drawn) where a rope attaches. It
// only needs the base behaviour's renderer lookup and fades.

#include "core/ClassBaseGameObject.h"

class ClassPrisoska : public ClassBaseGameObject {
public:
    static void registerType(engine::Registry& registry);
};
