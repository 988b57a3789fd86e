#pragma once
// The selector's button bar: back to the menu, the wardrobe, more games (which hides the bar
// while the promotion dialog is open), rate and score. It also widens the camera for the
// selector and asks for the main-menu advertisement.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Object;
class Registry;
} // namespace engine

class ClassSelectorCanvasMenu : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> but_menu, but_rate, but_more, but_score, polosa;

    void start() override;
    void onDestroy() override;

    void onClickMenu();
    void onClickWardrobe();
    void clickMoregames();
    void hideShowAllButtons(bool isShow);
    void promoClose(engine::Object* sender);
    void showMainMenuAdsInSelector();
    void onClickRate();
    void onClickScore();

    static void registerType(engine::Registry& registry);
};
