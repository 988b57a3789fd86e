#pragma once
// The shards a breakable object leaves: each child piece with a body flies out from the centre
// with some spin and falls; after timeShow seconds all pieces fade over timeFade seconds and the
// shards are gone. The pieces' colliders touch static ground only (collidesWithStaticOnly): they
// bounce on rocks but never push a level body, and presses pass through them.

#include "core/ClassBaseGameObject.h"
#include "engine/core/Routine.h"

class ClassOskolki : public ClassBaseGameObject {
public:
    float speed = 2.5f;   // outward speed of a piece one unit from the centre, m/s
    float speedUp = 1.5f; // added upward speed, m/s
    float spin = 360;     // largest spin, degrees per second, either way
    float timeShow = 0.6f;
    float timeFade = 0.5f;

    void start() override;

    static void registerType(engine::Registry& registry);

private:
    engine::Routine fadeAndGo();
};
