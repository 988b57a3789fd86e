#pragma once
// The finger that shows how to draw the first rope: hidden while a drawing is under way, back
// when the drawing is cancelled, and gone for good once a rope has been tied.

#include "core/ClassBaseGameObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ClassFingerStart : public ClassBaseGameObject {
public:
    engine::Ref<engine::GameObject> objAnim; // the finger animation

    void start() override;
    void destroy() override;

    void ropeCreatedWithOne(engine::Object* sender);
    void cancelRope(engine::Object* sender);
    void ropeCreatedWithTwo(engine::Object* sender);

    static void registerType(engine::Registry& registry);

private:
    void showFinger(bool shown);
};
