#pragma once
// The level-number banner: from level 2 on it stays 149 physics steps, then floats up to 1.33
// times its height in 2 s of real time and is removed. Level 1 shows none.

#include "core/ClassMyObject.h"
#include "engine/core/Routine.h"

class ClassNumLevel : public ClassMyObject {
public:
    inline static constexpr int kWaitSteps = 149;

    void start() override;
    void destroy() override;
    engine::Routine waitBeforHideNumLevel();
    void startAlpha0(engine::Object* sender);
    void stopedInCenter();

    static void registerType(engine::Registry& registry);

private:
    engine::RoutineId waitRoutine_ = 0;
};
