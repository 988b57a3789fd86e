/*
 * Builds the objects that the breakable and force tests share, straight in the world of
 * ObjectWorld. The helpers return references to objects the world owns, so these hold only until
 * the object is destroyed. Components are configured right after they are added and before the
 * caller's next step or frame, which leaves the caller room to change fields first.
 */
#include "BreakableWorld.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ClassDestroyObjects.h"

namespace objects_test {

void BreakableWorld::SetUp() {
    ObjectWorld::SetUp();
    // The spy exists only in the tests, so it is registered here, with its base class, before
    // spy() adds one to an object.
    registry->add<BlowSpy>("BlowSpy").base<ClassStaticObjects>();
}

engine::GameObject& BreakableWorld::floor(engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject* o = world->createObject("floor");
    o->transform().setPosition({at.x, at.y, 0});
    o->addComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Static);
    o->addComponent<engine::BoxCollider2D>()->setSize(size);
    return *o;
}

ClassDestroyObjects& BreakableWorld::block(engine::Vec2 at, float impactToCrack,
                                           float impactToDestroy) {
    engine::GameObject* o = world->createObject("block");
    o->transform().setPosition({at.x, at.y, 0});
    auto* body = o->addComponent<engine::Rigidbody2D>();
    // Without this the block would fall during settle() and meet the floor before the test chooses
    // its speed.
    body->setGravityScale(0);
    o->addComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.5f});
    o->addComponent<engine::SpriteRenderer>()->setSprite("Sprites/Objects/Breakables/glassBlock");
    auto* b = o->addComponent<ClassDestroyObjects>();
    b->impactToCrack = impactToCrack;
    b->impactToDestroy = impactToDestroy;
    b->timeWaitDestroy = 0;
    b->picCrak = "Sprites/Objects/Breakables/glassBlockCrack";
    return *b;
}

BlowSpy& BreakableWorld::spy(engine::Vec2 at, float mass, bool isStatic) {
    engine::GameObject* o = world->createObject("spy");
    o->transform().setPosition({at.x, at.y, 0});
    auto* body = o->addComponent<engine::Rigidbody2D>();
    // `isStatic` gives a kinematic body, not a static one: impulses do not move it, but it can
    // still record blows.
    body->setBodyType(isStatic ? engine::RigidbodyType2D::Kinematic
                               : engine::RigidbodyType2D::Dynamic);
    body->setGravityScale(0);
    body->setMass(mass);
    body->setSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    o->addComponent<engine::BoxCollider2D>()->setSize({0.3f, 0.3f});
    return *o->addComponent<BlowSpy>();
}

engine::GameObject& BreakableWorld::prefab(const char* path, engine::Vec2 at) {
    engine::GameObject* o = world->instantiate(path);
    EXPECT_NE(o, nullptr) << path;
    o->transform().setPosition({at.x, at.y, 0});
    return *o;
}

engine::Rigidbody2D& BreakableWorld::bodyOf(ClassStaticObjects& o) {
    return *o.gameObject().getComponent<engine::Rigidbody2D>();
}

// Press and release get a frame each so that they are seen as separate events. A tap therefore
// moves the world on by 2/60 s, which callers that count steps must allow for.
void BreakableWorld::tap(engine::Vec2 at) {
    engine::Vec2 screen = world->mainCamera()->worldToScreen(at);
    world->input().beginFrame();
    world->input().pointerDown(screen);
    world->frame(1.0f / 60.0f);
    world->input().beginFrame();
    world->input().pointerUp(screen);
    world->frame(1.0f / 60.0f);
}

} // namespace objects_test
