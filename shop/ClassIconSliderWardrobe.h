#pragma once
// A costume icon on the wardrobe page: the piggy in the costume, a price tag and a buy badge
// while the costume is not owned, a tick while it is worn. A tap selects an owned costume or
// asks, in the yes/no dialog, to buy it for coins.

#include <string>
#include <vector>

#include "core/LiveList.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIPointerHandler.h"
#include "shop/ClassIconButSliderShop.h"

namespace engine {
class GameObject;
class Object;
} // namespace engine

class ClassIconSliderWardrobe : public ClassIconButSliderShop, public engine::UIPointerHandler {
public:
    // string, absent = "DEFAULT": the costume the piggy wears.
    inline static const std::string NAME_WARDROBE = "NAME_WARDROBE";
    // Costume name + "IS_BUY1": int flag, the costume is owned.
    inline static const std::string IS_BUY = "IS_BUY1";
    // int flag: a costume other than "DEFAULT" has been selected once.
    inline static const std::string IS_USE = "IS_USE";

    // The costumes, in the order of their icons (1..6).
    inline static const std::string DEFAULT = "DEFAULT";
    inline static const std::string SUMMER = "SUMMER";
    inline static const std::string AUTUMN = "AUTUMN";
    inline static const std::string WINTER = "WINTER";
    inline static const std::string WIKING = "WIKING";
    inline static const std::string PIRATE = "PIRATE";

    inline static const std::string TEXT_NOT_ENOUGH = "Not enough\n money.";
    inline static const std::string TEXT_CONFIRM = "Confirm you\npurchase.";
    inline static constexpr float kPictureDrop = 0.3f; // world units, into the badge's space

    std::string nameWardrobe;
    engine::Ref<engine::GameObject> galka;      // "picGalIconWardrobe"
    engine::Ref<engine::GameObject> imabeBuy;   // "imageBuy"
    engine::Ref<engine::GameObject> imagePrice; // "imagePrice"
    engine::Ref<engine::GameObject> imagePic;   // "Image"
    bool isSales = false;
    bool isHideBuyWas = false;

    void start() override;
    void onDestroy() override;
    // The pointer pressed on the icon is released: a tap unless the page was dragged.
    void onUIPointerUp() override;

    void hideBuyButton();
    void buyWardrobe();
    void selectThis();
    void okYesNo(engine::Object* sender);
    void closeYesNo(engine::Object* sender);
    static void CancelActiveGalka();

    // The costume of icon number 1..6; empty for any other number.
    static std::string nameForIcon(int numIcon);
    static std::string getNameWardrobe();
    static std::string ownedKey(const std::string& costume) { return costume + IS_BUY; }
    // The icons alive on the page, in start order.
    static std::vector<ClassIconSliderWardrobe*> icons() { return ArrIconSliderWardrobe.items(); }

    static void registerType(engine::Registry& registry);

private:
    static LiveList<ClassIconSliderWardrobe> ArrIconSliderWardrobe;
};
