#pragma once
// Asks the advertising service for an interstitial each time its object becomes enabled.

#include "engine/core/Behaviour.h"

namespace engine {
class Registry;
}

class InterstitialController : public engine::Behaviour {
public:
    void onEnable() override;
    static void registerType(engine::Registry& registry);
};
