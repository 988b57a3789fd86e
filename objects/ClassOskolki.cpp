/*
 * Throws the pieces apart once at start, then leaves the rest to a single routine, which waits,
 * fades the sprites and destroys the object.
 */
#include "objects/ClassOskolki.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr float kFadeTick = 0.03f; // scaled seconds between fade steps, as every fade
}

void ClassOskolki::start() {
    ClassBaseGameObject::start();
    engine::Random& random = world().random();
    engine::Vec3 centre = transform().position();
    for (engine::Rigidbody2D* piece : gameObject().getComponentsInChildren<engine::Rigidbody2D>()) {
        engine::Vec3 p = piece->transform().position();
        engine::Vec2 out{p.x - centre.x, p.y - centre.y};
        float k = speed * random.range(0.7f, 1.3f);
        // A piece 0.5 to the right of the centre leaves at about 1.25 m/s sideways plus 0.75 to
        // 1.5 upward; one exactly at the centre only goes up.
        piece->setVelocity({out.x * k, out.y * k + speedUp * random.range(0.5f, 1.0f)});
        piece->setAngularVelocity(random.range(-spin, spin));
    }
    startRoutine(fadeAndGo());
}

engine::Routine ClassOskolki::fadeAndGo() {
    co_await engine::seconds(timeShow);
    // These pointers are held across the waits below, so no sprite may be destroyed before the
    // fade ends.
    std::vector<engine::SpriteRenderer*> sprites =
        gameObject().getComponentsInChildren<engine::SpriteRenderer>();
    // 0.5 s gives 16 ticks, with alpha going from 15/16 to 0. The minimum of 1 keeps the divisor
    // above zero when timeFade is 0.
    int ticks = std::max(1, static_cast<int>(timeFade / kFadeTick));
    for (int i = ticks - 1; i >= 0; --i) {
        float a = static_cast<float>(i) / static_cast<float>(ticks);
        for (engine::SpriteRenderer* s : sprites)
            s->color.a = a;
        co_await engine::seconds(kFadeTick);
    }
    world().destroy(&gameObject());
}

void ClassOskolki::registerType(engine::Registry& registry) {
    registry.add<ClassOskolki>("ClassOskolki")
        .base<ClassBaseGameObject>()
        .field("speed", &ClassOskolki::speed)
        .field("speedUp", &ClassOskolki::speedUp)
        .field("spin", &ClassOskolki::spin)
        .field("timeShow", &ClassOskolki::timeShow)
        .field("timeFade", &ClassOskolki::timeFade);
}
