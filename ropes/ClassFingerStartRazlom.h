#pragma once
// The hint shown over a level icon while it is selected, hidden otherwise, removed when the
// level or the cutting lesson starts.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

class ClassFingerStartRazlom : public engine::Behaviour {
public:
    // The live hint; empty once destroyed.
    static engine::Ref<ClassFingerStartRazlom> FingerStartRazlom;

    void start() override;
    void onDestroy() override;

    void iconSelected();
    void iconUnselected();
    void iconStart();
    void nozhStart();

    static void registerType(engine::Registry& registry);
};
