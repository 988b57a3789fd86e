#pragma once
// The shop: opens its page (the wardrobe), lets the player drag the page's row of icons
// sideways and, on release, glides the row so that one icon stands at the centre: the nearest
// one, or after a short flick that reached no other icon, the next one in the flick's
// direction. The centred icon is saved and centred again when the shop opens. The menu button
// returns to the scene the shop was opened from.

#include <functional>
#include <string>
#include <vector>

#include "core/ClassBaseObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
class GameObject;
class UIButton;
class UIRect;
class UIText;
} // namespace engine

class ClassShopScroll : public ClassBaseObject {
public:
    // string: the page to open next ("WARDROBE").
    inline static const std::string PREFS_NAME_OPEN = "PREFS_NAME_OPEN";
    // int, absent = 2: the wardrobe icon last centred; also the wardrobe page's name.
    inline static const std::string WARDROBE = "WARDROBE";
    static constexpr int WARDROBE_DEFAULT = 2;
    // int flag: the wardrobe page has been opened.
    inline static const std::string WARDROBE_SELECTED_WAS = "WARDROBE_SELECTED_WAS";

    static constexpr float kMoveThreshold = 0.2f; // world units before a touch is a drag
    static constexpr float kGlideSeconds = 0.8f;
    static constexpr int kPlacingSteps = 4; // physics steps the page waits out of view

    static engine::Ref<ClassShopScroll> ShopScroll;
    // The current touch has dragged the page; icons ignore taps while it is set.
    inline static bool IsWasMove = false;
    // Dragging is off while the yes/no dialog is up; the dialog sets it.
    inline static bool IsLockMove = false;
    // Leaves for the scene the shop was opened from. The scene fader is above the shop; the
    // menus hand it in (menus/OpenShopWardrobe).
    inline static std::function<void()> LoadLastLevel;

    engine::Ref<engine::GameObject> movePanelWardrobe;
    engine::Ref<engine::UIButton> butWardRobe;
    engine::Ref<engine::UIText> debugConsol;
    // Where presses move the page; the whole screen when not set.
    engine::Ref<engine::UIRect> touchArea;

    engine::Ref<engine::GameObject> movePanel;
    engine::Ref<engine::GameObject> currentIcon;
    bool isDown = false;
    engine::Vec3 downMousePos{};
    engine::Vec3 startPanelPos{};
    engine::Vec3 lastPanelPos{};
    engine::Vec3 targetMovePanelPos{};
    int curNumIcon = WARDROBE_DEFAULT;
    std::vector<engine::Ref<engine::GameObject>> arrSliderBut;
    std::string nameOpenMode;
    int n = 0;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void clickWardrobe();
    engine::GameObject* getNeastTarget() const;
    engine::GameObject* getIconByNum(int numIcon) const;
    void moveToTarget(engine::GameObject* target, bool isWithMove);
    void stopTween();
    void setActivateBut(engine::UIButton* but);
    void setDeactivateBut(engine::UIButton* but);
    void findNeedsIcon();
    void clickMenu();

    // Pointer phases, also callable directly.
    void pointerDown(engine::Vec2 worldPos);
    void pointerDrag(engine::Vec2 worldPos);
    void pointerUp();

    bool isGliding() const;
    static int getWardrobeIcon();

    static void registerType(engine::Registry& registry);

private:
    engine::Routine firstUpdate();
    bool overTouchArea(engine::Vec2 worldPos) const;
    void setPanelPosition(engine::Vec3 p);
    engine::Vec3 panelPosition() const;

    engine::TweenId glide_ = 0;
    engine::RoutineId placing_ = 0;
};
