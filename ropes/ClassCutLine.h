#pragma once
// One piece of the cut trail: a stroke from one pointer position to the next, 8 % longer than
// the swipe segment, with a blade tip at its far end. Only the newest piece keeps its tip.

#include "core/ClassMyObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class ClassCutLine : public ClassMyObject {
public:
    // The blade tip of the newest piece.
    static engine::Ref<engine::GameObject> lastPoint;

    engine::Ref<engine::GameObject> line;  // the stroke (sprite, ClassLine)
    engine::Ref<engine::GameObject> point; // the blade tip (ClassCutPoint)
    bool isStartDestroy = false;

    // Stretches and turns the piece to run from startPoint to endPoint.
    void init(engine::Vec2 startPoint, engine::Vec2 endPoint);
    // The stroke has thinned out: the first call removes the piece.
    void lineSmall();

    static void registerType(engine::Registry& registry);
};
