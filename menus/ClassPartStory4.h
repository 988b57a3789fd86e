#pragma once
// The story's last panel: it stays where it is built and grows down from ten times its size
// while it fades in.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "menus/ClassBasePartStory.h"

namespace engine {
class CanvasGroup;
}

class ClassPartStory4 : public ClassBasePartStory {
public:
    // The alpha of the panel and everything on it (a group added when the panel has none).
    engine::Ref<engine::CanvasGroup> cr;

    void onCreate() override;
    void start() override;
    void startTween() override;
    void createFinish() override;

    float alpha() const;

    static void registerType(engine::Registry& registry);

private:
    engine::Routine fadeIn();
    void setAlpha(float a);
    engine::RoutineId fadeRoutine_ = 0;
};
