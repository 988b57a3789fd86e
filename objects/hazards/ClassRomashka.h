#pragma once
// A spinning daisy. Daisies take turns: the first of a run turns clockwise, the next
// anticlockwise, and so on.

#include "core/ClassBaseGameObject.h"

class ClassRomashka : public ClassBaseGameObject {
public:
    static constexpr float kDegreesPerFrame = 0.3f;
    static int Cours; // handed to the next daisy

    void start() override;
    void update() override;
    int turning() const { return cours; }

    static void registerType(engine::Registry& registry);

private:
    int cours = 1;
};
