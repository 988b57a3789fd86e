/*
 * Shapes one trail piece: init stretches the stroke and tip to the swipe's length, turns the whole
 * piece and takes over the shared lastPoint from the piece before it.
 */
#include "ropes/ClassCutLine.h"

#include "core/ClassMath.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr float kOverlength = 1.08f; // the stroke runs 8 % past the swipe segment
}

engine::Ref<engine::GameObject> ClassCutLine::lastPoint;

void ClassCutLine::init(engine::Vec2 startPoint, engine::Vec2 endPoint) {
    engine::GameObject* stroke = line.get();
    engine::SpriteRenderer* sprite =
        stroke ? stroke->getComponent<engine::SpriteRenderer>() : nullptr;
    float halfWidth = sprite ? 0.5f * sprite->bounds().size().x : 0;
    // Without a stroke or a sprite width there is nothing to divide by, and the piece is only
    // turned.
    if (halfWidth > 0) {
        // A stroke 2 wide on a swipe of 3 gets k = 3 / 2 * 1.08 = 1.62.
        float k = engine::Vec2::distance(startPoint, endPoint) / (2 * halfWidth) * kOverlength;
        stroke->transform().setLocalScale({k, 1, 0});
        // Offsets along x grow by the same k, so the tip keeps its place relative to the longer
        // stroke.
        for (engine::GameObject* part : {stroke, point.get()}) {
            if (!part)
                continue;
            engine::Vec3 p = part->transform().localPosition();
            part->transform().setLocalPosition({p.x * k, p.y, p.z});
        }
    }
    transform().setRotation(ClassMath::GetRotationToPoint(startPoint, endPoint));
    // Hidden at once: destruction waits for the end of the frame, after the picture is drawn.
    if (engine::GameObject* previous = lastPoint.get()) {
        previous->setActive(false);
        world().destroy(previous);
    }
    lastPoint = point;
}

void ClassCutLine::lineSmall() {
    // Destruction waits for the frame's end, so further calls may still arrive.
    if (isStartDestroy)
        return;
    isStartDestroy = true;
    world().destroy(&gameObject());
}

void ClassCutLine::registerType(engine::Registry& registry) {
    registry.add<ClassCutLine>("ClassCutLine")
        .base<ClassMyObject>()
        .field("line", &ClassCutLine::line)
        .field("point", &ClassCutLine::point)
        .method("lineSmall", &ClassCutLine::lineSmall);
}
