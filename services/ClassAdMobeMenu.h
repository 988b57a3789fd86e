#pragma once
// After-loading advertising bookkeeping of the main menu: a debug console and the (switched
// off) menu advertisement. It requests no advertisement itself.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"

namespace engine {
class Registry;
}

class ClassAdMobeMenu : public engine::Behaviour {
public:
    inline static bool IsAdMobeWasShowInMainMenu = false;
    bool isFirstLoadWas = false;
    engine::Ref<engine::UIText> consol;

    // Made on first use (from the resource "adMobeMenu" when there is one).
    static ClassAdMobeMenu& Instance();

    void awake() override;
    void showTextConsol(const std::string& text);
    void showAds();

    static void registerType(engine::Registry& registry);

private:
    static engine::Ref<ClassAdMobeMenu> m_Instance;
    int countTextStr = 0;
};
