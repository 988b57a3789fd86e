#pragma once
// The selector's finger over the level icon to press: the icon controls hide it, show it and
// remove it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

class ClassFingerSelect : public engine::Behaviour {
public:
    // The live finger; empty once destroyed.
    static engine::Ref<ClassFingerSelect> FingerSelect;

    void start() override;
    void onDestroy() override;

    void iconSelected();
    void iconUnselected();
    void iconStart();

    static void registerType(engine::Registry& registry);
};
