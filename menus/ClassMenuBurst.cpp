/*
 * Builds a set of hidden sprite pieces, then throws them outward under gravity while they fade.
 * createParts() has to come before startBoom(), which shows just the pieces that exist by then;
 * update() does nothing until the start, then moves them and finally destroys the whole object.
 */
#include "menus/ClassMenuBurst.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr float kTurn = 6.2831853f;
} // namespace

void ClassMenuBurst::createParts(int count) {
    // A second call adds nothing, so the burst keeps its first set of pieces.
    if (count <= 0 || sprites.empty() || !parts_.empty())
        return;
    engine::Random& rnd = world().random();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* piece = world().createObject("part" + std::to_string(i), &gameObject());
        piece->transform().setLocalScale({pieceScale, pieceScale, 1});
        auto* sprite = piece->addComponent<engine::SpriteRenderer>();
        // The pictures repeat in order: with 3 of them, piece 4 takes picture 1.
        sprite->setSprite(sprites[static_cast<size_t>(i) % sprites.size()]);
        sprite->sortingLayer = "Foreground";
        sprite->enabled = false;
        // Directions cover the full circle, but 1.5 is added to the vertical speed, so the burst
        // leans upward: at speed 3 a piece sent straight up starts at 4.5, one sent straight down
        // at -1.5.
        float angle = rnd.range(0.0f, kTurn);
        float speed = rnd.range(speedMin, speedMax);
        parts_.push_back({sprite,
                          {std::cos(angle) * speed, std::sin(angle) * speed + 1.5f},
                          rnd.range(-540.0f, 540.0f)});
    }
}

void ClassMenuBurst::startBoom() {
    if (started_)
        return;
    started_ = true;
    age_ = 0;
    for (Part& p : parts_)
        if (engine::SpriteRenderer* s = p.sprite.get())
            s->enabled = true;
}

void ClassMenuBurst::update() {
    if (!started_)
        return;
    float dt = world().time().deltaTime;
    age_ += dt;
    // Falls in a straight line from 1 to 0: at age 0.35 of a 0.7 second life it is 0.5. The frame
    // that passes the end makes it negative, hence the clamp below.
    float fade = 1 - age_ / lifeTime;
    for (Part& p : parts_) {
        engine::SpriteRenderer* s = p.sprite.get();
        if (!s)
            continue;
        p.velocity.y -= gravity * dt;
        engine::Transform& t = s->transform();
        engine::Vec3 pos = t.localPosition();
        t.setLocalPosition({pos.x + p.velocity.x * dt, pos.y + p.velocity.y * dt, 0});
        t.setLocalRotation(t.localRotation() + p.spin * dt);
        s->color.a = fade > 0 ? fade : 0;
    }
    // The pieces were created under this object and go with it.
    if (age_ >= lifeTime)
        world().destroy(&gameObject());
}

void ClassMenuBurst::registerType(engine::Registry& registry) {
    registry.add<ClassMenuBurst>("ClassMenuBurst")
        .field("sprites", &ClassMenuBurst::sprites)
        .field("speedMin", &ClassMenuBurst::speedMin)
        .field("speedMax", &ClassMenuBurst::speedMax)
        .field("lifeTime", &ClassMenuBurst::lifeTime)
        .field("gravity", &ClassMenuBurst::gravity)
        .field("pieceScale", &ClassMenuBurst::pieceScale)
        .method("createParts", &ClassMenuBurst::createParts)
        .method("startBoom", &ClassMenuBurst::startBoom);
}
