#pragma once
// The reach circle: shown around the anchor a rope is drawn from, it marks every other anchor
// whose reach point lies strictly within RadiusDyrka of the centre's as a possible second end.
// Anchors already tied to the centre stay unavailable.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

class ClassRopeObject;

class ClassDyrka : public engine::Behaviour {
public:
    // Reach radius in world units, and the longest a rope can be drawn.
    inline static float RadiusDyrka = 3.6f;

    engine::Ref<ClassRopeObject> ropeObject;
    bool isLookingForObject = false;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    void setRopeObjectForLook(ClassRopeObject* ropeObject);
    // Hides the circle and makes every anchor unavailable.
    void stopLookForObject();

    static void registerType(engine::Registry& registry);

private:
    void show(bool shown);
    void followCentre();
};
